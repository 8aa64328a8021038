// "Nomora..." and "Rename with Droplet" in Caja's context menu (libcaja-extension).
#include "ProviderMenu.h"

// Not every header of the library declares C linkage of its own.
extern "C" {
#include <libcaja-extension/caja-file-info.h>
#include <libcaja-extension/caja-menu-provider.h>
}

namespace {

// CajaApi is the adapter ProviderMenu is instantiated with. Each static forwards to the matching
// libcaja-extension call, so the shared menu code never names a Caja type.
struct CajaApi {
    using Item = CajaMenuItem;
    static Item* NewItem(const char* name, const char* label, const char* tip, const char* icon)
    {
        return caja_menu_item_new(name, label, tip, icon);
    }
    static CajaMenu* NewMenu() { return caja_menu_new(); }
    static void Append(CajaMenu* menu, Item* item) { caja_menu_append_item(menu, item); }
    static void SetSubmenu(Item* item, CajaMenu* menu) { caja_menu_item_set_submenu(item, menu); }
    // The GFile returned here is a new reference, and ProviderMenu::Items unrefs each non-null one
    // once SelectionPaths has read its path.
    static GFile* Location(gpointer file) { return caja_file_info_get_location(CAJA_FILE_INFO(file)); }
};

// Stays 0 until caja_module_initialize registers the provider, and caja_module_list_types hands
// out its address.
GType providerType = 0;

void InitMenuProvider(gpointer iface, gpointer)
{
    // A captureless lambda converts to the plain function pointer the interface slot takes. The
    // window argument is ignored.
    static_cast<CajaMenuProviderIface*>(iface)->get_file_items = [](CajaMenuProvider*, GtkWidget*, GList* files) {
        return ProviderMenu<CajaApi>::Items(files);
    };
}

} // namespace

extern "C" {

G_MODULE_EXPORT void caja_module_initialize(GTypeModule* module)
{
    providerType = RegisterProvider(module, "NomoraCajaMenuProvider", CAJA_TYPE_MENU_PROVIDER, InitMenuProvider);
}

G_MODULE_EXPORT void caja_module_shutdown() {}

G_MODULE_EXPORT void caja_module_list_types(const GType** types, int* count)
{
    *types = &providerType;
    *count = 1;
}

} // extern "C"
