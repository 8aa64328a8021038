// "Nomora..." and "Rename with Droplet" in Nemo's context menu (libnemo-extension).
#include "ProviderMenu.h"

// Not every header of the library declares C linkage of its own.
extern "C" {
#include <libnemo-extension/nemo-file-info.h>
#include <libnemo-extension/nemo-menu-provider.h>
}

namespace {

// NemoApi is the adapter ProviderMenu is instantiated with. Each static forwards to the matching
// libnemo-extension call, so the shared menu code never names a Nemo type.
struct NemoApi {
    using Item = NemoMenuItem;
    static Item* NewItem(const char* name, const char* label, const char* tip, const char* icon)
    {
        return nemo_menu_item_new(name, label, tip, icon);
    }
    static NemoMenu* NewMenu() { return nemo_menu_new(); }
    static void Append(NemoMenu* menu, Item* item) { nemo_menu_append_item(menu, item); }
    static void SetSubmenu(Item* item, NemoMenu* menu) { nemo_menu_item_set_submenu(item, menu); }
    // The GFile returned here is a new reference, and ProviderMenu::Items unrefs each non-null one
    // after reading its path.
    static GFile* Location(gpointer file) { return nemo_file_info_get_location(NEMO_FILE_INFO(file)); }
};

// Stays 0 until nemo_module_initialize registers the provider, and nemo_module_list_types hands
// out its address.
GType providerType = 0;

void InitMenuProvider(gpointer iface, gpointer)
{
    // A captureless lambda converts to the plain function pointer the interface slot takes. The
    // window argument is ignored.
    static_cast<NemoMenuProviderIface*>(iface)->get_file_items = [](NemoMenuProvider*, GtkWidget*, GList* files) {
        return ProviderMenu<NemoApi>::Items(files);
    };
}

} // namespace

extern "C" {

G_MODULE_EXPORT void nemo_module_initialize(GTypeModule* module)
{
    providerType = RegisterProvider(module, "NomoraNemoMenuProvider", NEMO_TYPE_MENU_PROVIDER, InitMenuProvider);
}

G_MODULE_EXPORT void nemo_module_shutdown() {}

G_MODULE_EXPORT void nemo_module_list_types(const GType** types, int* count)
{
    *types = &providerType;
    *count = 1;
}

} // extern "C"
