#include "app/JapaneseQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace kalvo {
namespace {

// Qt's translation lacks the labels of its own file dialog.
constexpr std::pair<std::string_view, const char*> fileDialogLabels[] = {{"File name", "ファイル名"},
                                                                         {"Filter", "種類"}};

}  // namespace

JapaneseQtTexts::JapaneseQtTexts() {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    if (!load(QLocale(), "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qInfo("Qt's Japanese translation is not installed");
    QCoreApplication::installTranslator(this);
}

QString JapaneseQtTexts::translate(const char* context, const char* source, const char* disambiguation,
                                   int count) const {
    for (const auto& [english, japanese] : fileDialogLabels) {
        if (qstrcmp(context, "FileDialog") == 0 && english == source)
            return japanese;
    }
    return QTranslator::translate(context, source, disambiguation, count);
}

}  // namespace kalvo
