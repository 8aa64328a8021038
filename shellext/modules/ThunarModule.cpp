// "Nomora..." and "Rename with Droplet" in Thunar's context menu (thunarx-3).
#include "ProviderMenu.h"

// Not every header of the library declares C linkage of its own.
extern "C" {
#include <thunarx/thunarx.h>
}

namespace {

struct ThunarApi {
    using Item = ThunarxMenuItem;
    static Item* NewItem(const char* name, const char* label, const char* tip, const char* icon)
    {
        return thunarx_menu_item_new(name, label, tip, icon);
    }
    static ThunarxMenu* NewMenu() { return thunarx_menu_new(); }
    static void Append(ThunarxMenu* menu, Item* item) { thunarx_menu_append_item(menu, item); }
    static void SetSubmenu(Item* item, ThunarxMenu* menu) { thunarx_menu_item_set_menu(item, menu); }
    static GFile* Location(gpointer file) { return thunarx_file_info_get_location(THUNARX_FILE_INFO(file)); }
};

GType providerType = 0;

void InitMenuProvider(gpointer iface, gpointer)
{
    static_cast<ThunarxMenuProviderIface*>(iface)->get_file_menu_items = [](ThunarxMenuProvider*, GtkWidget*, GList* files) {
        return ProviderMenu<ThunarApi>::Items(files);
    };
}

} // namespace

extern "C" {

G_MODULE_EXPORT void thunar_extension_initialize(ThunarxProviderPlugin* plugin)
{
    // Kept loaded: its menu items' handlers live in it, and the library it hands files to never goes.
    thunarx_provider_plugin_set_resident(plugin, TRUE);
    const GTypeInfo info = ProviderTypeInfo();
    providerType = thunarx_provider_plugin_register_type(plugin, G_TYPE_OBJECT, "NomoraThunarMenuProvider", &info, GTypeFlags(0));
    const GInterfaceInfo menuProvider{InitMenuProvider, nullptr, nullptr};
    thunarx_provider_plugin_add_interface(plugin, providerType, THUNARX_TYPE_MENU_PROVIDER, &menuProvider);
}

G_MODULE_EXPORT void thunar_extension_shutdown() {}

G_MODULE_EXPORT void thunar_extension_list_types(const GType** types, gint* count)
{
    *types = &providerType;
    *count = 1;
}

} // extern "C"
