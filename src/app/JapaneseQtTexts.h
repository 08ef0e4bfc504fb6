#pragma once

#include <QTranslator>

namespace kalvo {

// While it lives, what Qt and the web engine say themselves is Japanese, whatever the system's language.
class JapaneseQtTexts : public QTranslator {
public:
    JapaneseQtTexts();
};

}  // namespace kalvo
