#pragma once

#include <QTranslator>

namespace kalvo {

// While it lives, what Qt and the web engine say themselves is Japanese, whatever the system's language.
class JapaneseQtTexts : public QTranslator {
public:
    JapaneseQtTexts();

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int count) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace kalvo
