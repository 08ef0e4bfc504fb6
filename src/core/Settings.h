#pragma once

#include <QStringList>

#include "platform/Result.h"

namespace kalvo {

// Every switch and deployment value, with its default. kalvo.example.ini explains each.
struct Settings {
    QString forceLevelOfDifficulty;
    QString workbookMode = "pdf";
    bool debugMode2 = false;
    bool debugSQLite = false;
    bool debugLocalhost = false;
    bool timesliderShowMode = false;
    bool qtiSwfMode = false;
    bool qtiSwfLoadMode = true;
    bool qtiSwfScaleMode = true;
    bool qtiKakuninMode = false;

    QString contentsPathOrigin;
    QString honbanContentsPath = "https://content.kalvo.example/ver100";
    QString sandboxContentsPath = "https://sandbox-content.kalvo.example/ver100";
    QString devLocalhostContentsPath = "http://127.0.0.1:8400/ver100";
    QString tsQuizDataBase = "https://quiz.kalvo.example/data/";

    QString productionStart = "https://portal.kalvo.example/Kalvo";
    QString productionBase = "https://portal.kalvo.example/Kalvo";
    QString testStart = "https://test-portal.kalvo.example/Kalvo";
    QString testBase = "https://test-portal.kalvo.example/Kalvo";
    QString productionSiteHost = "portal.kalvo.example";
    QString testSiteHost = "test-portal.kalvo.example";

    bool formsDebug = false;
    QString officeAddress = "office@kalvo.example";
    QString supervisorTemplateId = "a0A000000000001AAA";
    QString personalTemplateId = "a0A000000000002AAA";
    QString mailTemplateId = "a0A000000000003AAA";
    QString defaultPrefectureId = "a08000000000013AAA";
    QStringList refusedMailDomains{"mobile1.example", "mobile2.example", "mobile3.example",
                                   "mobile4.example", "mobile5.example", "mobile6.example"};

    bool operator==(const Settings&) const = default;

    // Reads an INI file over the defaults. An error names the file and the key.
    static Result<Settings> read(const QString& path);
};

}  // namespace kalvo
