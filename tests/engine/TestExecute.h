#pragma once

#include "engine/Execute.h"
#include "engine/PreviewRows.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

// Options of a run, named so that a test row says what it turns on.
struct RunOptions {
    int files = 1;
    int folders = 1;
    int subfolders = 0;
    int confirm = 0;
    int kind = NameOnly;
    int order = -1;
    int sortWithinFolders = 0;
    Registry* settings = nullptr;
};

// A small action for engine tests: its transform edits the copied result with a function.
class CTestExecute : public CExecute {
public:
    using Edit = std::function<void(CFileDescriptor& result)>;

    explicit CTestExecute(Edit editResult, const RunOptions& o = {})
        : CExecute(o.files, o.folders, o.subfolders, o.confirm, o.kind, o.order, o.sortWithinFolders, o.settings),
          edit(std::move(editResult))
    {
    }

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override
    {
        auto result = std::make_unique<CFileDescriptor>(source, renameKind);
        edit(*result);
        return result;
    }

private:
    Edit edit;
};

inline CTestExecute::Edit UppercasePart()
{
    return [](CFileDescriptor& result) { result.SetPart(result.part.toUpper()); };
}

// "X_" before every part: touches no character of the name, so bytes that are not UTF-8 stay.
inline CTestExecute::Edit PrefixPart()
{
    return [](CFileDescriptor& result) { result.SetPart(QStringLiteral("X_") + result.part); };
}

// Replaces a part found in the map; other items keep their names.
inline CTestExecute::Edit MapPart(QHash<QString, QString> parts)
{
    return [parts](CFileDescriptor& result) {
        if (parts.contains(result.part))
            result.SetPart(parts.value(result.part));
    };
}

// Sets a whole new name for a name found in the map.
inline CTestExecute::Edit MapName(QHash<QString, QString> names)
{
    return [names](CFileDescriptor& result) {
        if (names.contains(result.name))
            result.SetName(names.value(result.name));
    };
}

// Appends "_n" to the part, n counting the transforms: the names on disk tell the pass order.
inline CTestExecute::Edit NumberInPassOrder()
{
    auto counter = std::make_shared<int>(0);
    return [counter](CFileDescriptor& result) { result.SetPart(result.part + u'_' + QString::number(++*counter)); };
}

// "name>new name" for each row a preview of paths shows (details copied, as the window does).
inline QStringList PreviewedRows(CExecute& action, const QStringList& paths)
{
    DescriptorList list;
    action.Preview(paths, list, true);
    QStringList rows;
    ForEachPreviewRow(list, true, true, [&rows](const PreviewRow& row) {
        rows << row.name + u'>' + row.changeTo;
        return true;
    });
    return rows;
}
