#include "player/workbook/WorkbookExport.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include "platform/Files.h"
#include "player/scenes/SceneFont.h"
#include "player/scenes/SceneObject.h"

namespace kalvo {
namespace {

constexpr QSize imageSize{800, 600};
constexpr int titleSize = 24;
constexpr int jpegQuality = 85;

QString exportPath(const QString& name) {
    return Files::instance().storagePath("data/workbookHtml/" + name);
}

void drawTitle(QImage& image, const QString& title) {
    QPainter painter(&image);
    painter.setFont(sceneFont(titleSize));
    painter.setPen(Qt::black);
    painter.drawText(image.rect().adjusted(0, titleSize / 6, 0, 0), Qt::AlignHCenter | Qt::AlignTop, title);
}

}  // namespace

Status WorkbookExport::makeImage() const {
    // The lesson number comes from a web page.
    if (!isBareFileName(imageName(0)))
        return Error{"not a name for an image: " + imageName(0)};
    if (const Status saved = saveLessonFile(); !saved)
        return saved;
    return saveImageMain();
}

QUrl WorkbookExport::viewer() {
    return QUrl::fromLocalFile(exportPath("load_wb.html"));
}

Status WorkbookExport::saveLessonFile() const {
    const auto document = xml::parse(lessonXml.toUtf8());
    if (!document)
        return document.error();
    xml::Node root = (*document)->document_element();
    xml::Node contents = xml::child(root, "contents");
    if (!contents)
        contents = root.append_child("contents");
    contents.remove_attribute("skipLod");
    contents.append_attribute("skipLod") = level.toUtf8().constData();

    const QString text = xml::markup(root);
    if (const Status saved = Files::instance().write(exportPath("displayXml.xml"), text.toUtf8()); !saved)
        return saved;
    // Browsers let a local page run a script beside it, but not read a file.
    const QJsonDocument script(QJsonObject{{"lesson", lesson}, {"xml", text}});
    return Files::instance().write(exportPath("displayXml.js"), "window.workbookExport = " + script.toJson());
}

Status WorkbookExport::saveImageMain() const {
    for (int index = 0; index < scenes.size() && (index == 0 || !scenes[index].isExtend()); ++index) {
        if (const Status saved = saveImage(index); !saved)
            return Error{"Error trying to save image : " + exportPath("image/" + imageName(index)) +
                         " . Error : " + saved.error().message};
    }
    return Done{};
}

Status WorkbookExport::saveImage(int index) const {
    const WorkbookScene& scene = scenes[index];
    if (!scene.object)
        return Error{"Invalid argument."};
    QImage image = scene.object->snapshot(imageSize);
    if (image.isNull())
        return Error{"Insufficient memory."};
    drawTitle(image, scene.title());

    QBuffer jpeg;
    if (!image.save(&jpeg, "jpg", jpegQuality))
        return Error{"Illegal operation."};
    return Files::instance().write(exportPath("image/" + imageName(index)), jpeg.data());
}

QString WorkbookExport::imageName(int index) const {
    return "screenimage_" + lesson + '_' + level + '_' + QString::number(index) + ".jpg";
}

}  // namespace kalvo
