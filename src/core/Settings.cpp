#include "core/Settings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace kalvo {
namespace {

// What a value may look like, and how to say so.
struct Form {
    const char* pattern;
    const char* description;
};

constexpr Form yesOrNo{"true|false", "true or false"};
constexpr Form word{"\\w*", "a word"};
constexpr Form address{"(https?|file|app):/\\S*[^/\\s]", "an address without a closing \"/\""};
constexpr Form folderAddress{"(https?|file|app):/\\S*/", "an address that ends in \"/\""};
constexpr Form host{"[\\w.:-]+", "a host name"};
constexpr Form recordId{"[0-9A-Za-z]+", "a record id"};

struct Key {
    const char* name;
    Form form;
    std::variant<bool Settings::*, QString Settings::*, QStringList Settings::*> member;
};

const Key keys[] = {
    {"switches/forceLevelOfDifficulty", {"[ABC]?", "A, B, C or nothing"}, &Settings::forceLevelOfDifficulty},
    {"switches/workbookMode", word, &Settings::workbookMode},
    {"switches/debugMode2", yesOrNo, &Settings::debugMode2},
    {"switches/debugSQLite", yesOrNo, &Settings::debugSQLite},
    {"switches/debugLocalhost", yesOrNo, &Settings::debugLocalhost},
    {"switches/timesliderShowMode", yesOrNo, &Settings::timesliderShowMode},
    {"switches/qtiSwfMode", yesOrNo, &Settings::qtiSwfMode},
    {"switches/qtiSwfLoadMode", yesOrNo, &Settings::qtiSwfLoadMode},
    {"switches/qtiSwfScaleMode", yesOrNo, &Settings::qtiSwfScaleMode},
    {"switches/qtiKakuninMode", yesOrNo, &Settings::qtiKakuninMode},
    {"content/contentsPathOrigin", word, &Settings::contentsPathOrigin},
    {"content/honbanContentsPath", address, &Settings::honbanContentsPath},
    {"content/sandboxContentsPath", address, &Settings::sandboxContentsPath},
    {"content/devLocalhostContentsPath", address, &Settings::devLocalhostContentsPath},
    {"content/tsQuizDataBase", folderAddress, &Settings::tsQuizDataBase},
    {"crm/productionStart", address, &Settings::productionStart},
    {"crm/productionBase", address, &Settings::productionBase},
    {"crm/testStart", address, &Settings::testStart},
    {"crm/testBase", address, &Settings::testBase},
    {"crm/productionSiteHost", host, &Settings::productionSiteHost},
    {"crm/testSiteHost", host, &Settings::testSiteHost},
    {"forms/debug", yesOrNo, &Settings::formsDebug},
    {"forms/officeAddress", {"[^@\\s]+@[^@\\s]+", "a mail address"}, &Settings::officeAddress},
    {"forms/supervisorTemplateId", recordId, &Settings::supervisorTemplateId},
    {"forms/personalTemplateId", recordId, &Settings::personalTemplateId},
    {"forms/mailTemplateId", recordId, &Settings::mailTemplateId},
    {"forms/defaultPrefectureId", recordId, &Settings::defaultPrefectureId},
    {"forms/refusedMailDomains",
     {"[\\w.,-]*", "domains with commas between them"},
     &Settings::refusedMailDomains},
};

void assign(bool& member, const QString& value) {
    member = value == "true";
}

void assign(QString& member, const QString& value) {
    member = value;
}

void assign(QStringList& member, const QString& value) {
    member = value.toLower().split(',', Qt::SkipEmptyParts);
}

}  // namespace

Result<Settings> Settings::read(const QString& path) {
    if (const QFileInfo info(path); !info.isFile() || !info.isReadable())
        return Error{path + ": the settings file cannot be read"};
    const QSettings file(path, QSettings::IniFormat);
    const QStringList names = file.allKeys();
    if (file.status() != QSettings::NoError)
        return Error{path + ": not an INI file"};

    Settings settings;
    for (const QString& name : names) {
        const auto key = std::ranges::find_if(keys, [&](const Key& known) { return name == known.name; });
        if (key == std::end(keys))
            return Error{path + ": " + name + " is not a setting"};
        const QString value = file.value(name).toStringList().join(',');
        if (!QRegularExpression(QRegularExpression::anchoredPattern(key->form.pattern))
                 .match(value)
                 .hasMatch())
            return Error{
                QString("%1: %2 must be %3, not \"%4\"").arg(path, name, key->form.description, value)};
        std::visit([&](auto member) { assign(settings.*member, value); }, key->member);
    }
    return settings;
}

}  // namespace kalvo
