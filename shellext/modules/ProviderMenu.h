#pragma once

// The menu every module adds, written once over the small differences of the file managers'
// extension libraries: Api names the menu item and menu types of one of them and wraps its calls.
#include "Selection.h"

#include <dlfcn.h>
#include <memory>

// The folder of the programs (libNmrExt.so, Nmr) as seen from the module's folder, set by the build.
#ifndef NMR_MODULE_PROGRAM_DIR
#error "NMR_MODULE_PROGRAM_DIR must name the programs' folder relative to the module's"
#endif

template <class Api>
class ProviderMenu {
public:
    // The items for the selected files (a list of the file manager's file infos), or none.
    static GList* Items(GList* fileInfos)
    {
        std::vector<GFile*> files;
        for (GList* each = fileInfos; each; each = each->next)
            files.push_back(Api::Location(each->data));
        std::optional<std::vector<std::string>> paths = SelectionPaths(files);
        for (GFile* file : files)
            if (file)
                g_object_unref(file);
        if (!paths)
            return nullptr;
        const auto selection = std::make_shared<const std::vector<std::string>>(std::move(*paths));

        GList* items = g_list_append(nullptr, NewItem("NomoraRename", "Nomora...", "Renames a list of files", "nomora",
                                                      Request{selection, std::string()}));
        const std::vector<std::string> droplets = OfferedDroplets(RecentDropletsFile());
        if (droplets.empty())
            return items;
        auto* submenuItem = Api::NewItem("NomoraDroplets", "Rename with Droplet",
                                         "Renames the selected files with a droplet saved from Nomora",
                                         "application-x-nomora-droplet");
        auto* submenu = Api::NewMenu();
        int number = 0;
        for (const std::string& droplet : droplets) {
            char* label = g_filename_display_basename(droplet.c_str());
            char* tip = g_filename_display_name(droplet.c_str());
            const std::string name = "NomoraDroplet" + std::to_string(number++);
            auto* item = NewItem(name.c_str(), label, tip, "application-x-nomora-droplet", Request{selection, droplet});
            Api::Append(submenu, item);
            g_object_unref(item);
            g_free(label);
            g_free(tip);
        }
        Api::SetSubmenu(submenuItem, submenu);
        g_object_unref(submenu); // the item holds its own reference, as a menu holds its items'
        return g_list_append(items, submenuItem);
    }

private:
    struct Request {
        std::shared_ptr<const std::vector<std::string>> paths;
        std::string droplet; // empty: the rename window
    };

    static typename Api::Item* NewItem(const char* name, const char* label, const char* tip, const char* icon, Request request)
    {
        auto* item = Api::NewItem(name, label, tip, icon);
        g_signal_connect_data(item, "activate", G_CALLBACK(&Activated), new Request(std::move(request)),
                              [](gpointer data, GClosure*) { delete static_cast<Request*>(data); }, GConnectFlags(0));
        return item;
    }

    static void Activated(typename Api::Item*, gpointer data)
    {
        const auto& request = *static_cast<const Request*>(data);
        const std::string programs = ProgramFolder(ModulePath(), NMR_MODULE_PROGRAM_DIR);
        const std::string error = request.droplet.empty() ? OpenRenameWindow(programs, *request.paths)
                                                          : RunDroplet(programs, request.droplet, *request.paths);
        if (!error.empty())
            ReportHandOffFailure(programs, error);
    }

    static std::string ModulePath()
    {
        Dl_info info{};
        if (!dladdr(reinterpret_cast<void*>(&ModulePath), &info) || !info.dli_fname)
            return std::string();
        return info.dli_fname;
    }
};

// A GObject type with no data of its own, the provider the module registers.
inline GTypeInfo ProviderTypeInfo()
{
    GTypeInfo info{};
    info.class_size = sizeof(GObjectClass);
    info.instance_size = sizeof(GObject);
    return info;
}

// The provider of a file manager that loads its modules as GTypeModules (Nautilus, Nemo, Caja).
inline GType RegisterProvider(GTypeModule* module, const char* name, GType menuProvider, GInterfaceInitFunc init)
{
    const GTypeInfo info = ProviderTypeInfo();
    const GType type = g_type_module_register_type(module, G_TYPE_OBJECT, name, &info, GTypeFlags(0));
    const GInterfaceInfo implementation{init, nullptr, nullptr};
    g_type_module_add_interface(module, type, menuProvider, &implementation);
    return type;
}
