#include "app/JapaneseQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace kalvo {

JapaneseQtTexts::JapaneseQtTexts() {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    if (!load(QLocale(), "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qInfo("Qt's Japanese translation is not installed");
    QCoreApplication::installTranslator(this);
}

}  // namespace kalvo
