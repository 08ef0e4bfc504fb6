#pragma once

#include <QList>
#include <QUrl>

#include "player/workbook/WorkbookScene.h"

namespace kalvo {

// Writes a lesson into private storage, where the viewer page of data/workbookHtml finds it.
struct WorkbookExport {
    QString lesson;
    QString level;
    QString lessonXml;
    QList<WorkbookScene> scenes;

    // The lesson file, then the images. Stops at the first file that fails.
    Status makeImage() const;
    static QUrl viewer();

private:
    Status saveLessonFile() const;
    Status saveImageMain() const;
    Status saveImage(int index) const;
    QString imageName(int index) const;
};

}  // namespace kalvo
