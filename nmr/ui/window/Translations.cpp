#include "ui/window/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

const QString kFolder = QStringLiteral(":/translations");

// Each install replaces what an earlier one put in place.
QTranslator*& Installed(int which)
{
    static QTranslator* translators[2] = {nullptr, nullptr};
    return translators[which];
}

void Replace(int which, QTranslator* translator)
{
    if (QTranslator* old = Installed(which)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    Installed(which) = translator;
    if (translator)
        QCoreApplication::installTranslator(translator);
}

QTranslator* Loaded(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    return translator.release();
}

} // namespace

QStringList Translations::Shipped()
{
    QStringList languages;
    for (const QString& file : QDir(kFolder).entryList({QStringLiteral("nomora_*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(7, file.size() - 7 - 3);
    return languages;
}

QString Translations::ChosenLanguage(const QStringList& desktopLanguages)
{
    const QStringList shipped = Shipped();
    for (const QString& wanted : desktopLanguages) {
        // "de-AT", "de_AT.UTF-8" and "de" all ask for German.
        const QString language = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return {}; // English asked for before any shipped language
        if (shipped.contains(language))
            return language;
    }
    return {};
}

bool Translations::Install(const QString& language)
{
    // A language not shipped finds no file of ours and installs nothing, English stays.
    QTranslator* ours = language.isEmpty() ? nullptr : Loaded(QStringLiteral("nomora_") + language, kFolder);
    Replace(0, ours);
    if (!ours) {
        Replace(1, nullptr);
        return false;
    }
    // Qt's own texts (standard buttons, file dialogs) when the system has them.
    Replace(1, Loaded(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    return true;
}

void Translations::InstallForDesktop()
{
    Install(ChosenLanguage(QLocale::system().uiLanguages()));
}
