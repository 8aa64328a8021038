// "Nomora..." and "Rename with Droplet" in Nautilus's context menu (libnautilus-extension 4).
#include "ProviderMenu.h"

// The header declares the module's entry points without C linkage of its own.
extern "C" {
#include <nautilus-extension.h>
}

namespace {

// NautilusApi is the adapter ProviderMenu is instantiated with. Each static forwards to the
// matching libnautilus-extension call, so the shared menu code never names a Nautilus type.
struct NautilusApi {
    using Item = NautilusMenuItem;
    static Item* NewItem(const char* name, const char* label, const char* tip, const char* icon)
    {
        return nautilus_menu_item_new(name, label, tip, icon);
    }
    static NautilusMenu* NewMenu() { return nautilus_menu_new(); }
    static void Append(NautilusMenu* menu, Item* item) { nautilus_menu_append_item(menu, item); }
    static void SetSubmenu(Item* item, NautilusMenu* menu) { nautilus_menu_item_set_submenu(item, menu); }
    // The GFile returned here is a new reference, and ProviderMenu::Items unrefs each non-null one
    // after reading its path.
    static GFile* Location(gpointer file) { return nautilus_file_info_get_location(NAUTILUS_FILE_INFO(file)); }
};

// Stays 0 until nautilus_module_initialize registers the provider, and nautilus_module_list_types
// hands out its address.
GType providerType = 0;

void InitMenuProvider(gpointer iface, gpointer)
{
    // In this interface get_file_items takes no window argument, unlike Caja and Nemo. The
    // captureless lambda converts to the slot's function pointer.
    static_cast<NautilusMenuProviderInterface*>(iface)->get_file_items = [](NautilusMenuProvider*, GList* files) {
        return ProviderMenu<NautilusApi>::Items(files);
    };
}

} // namespace

extern "C" {

G_MODULE_EXPORT void nautilus_module_initialize(GTypeModule* module)
{
    providerType = RegisterProvider(module, "NomoraNautilusMenuProvider", NAUTILUS_TYPE_MENU_PROVIDER, InitMenuProvider);
}

G_MODULE_EXPORT void nautilus_module_shutdown() {}

G_MODULE_EXPORT void nautilus_module_list_types(const GType** types, int* count)
{
    *types = &providerType;
    *count = 1;
}

} // extern "C"
