#include "player/lesson/LessonFiles.h"

#include "core/SharedData.h"

namespace kalvo {

QString lessonFolderAddress(const QString& name) {
    return SharedData::contentAddress(SharedData::getScodir() + name);
}

QString lessonFileAddress(const QString& ending) {
    return lessonFolderAddress(SharedData::getScoFilename().replace(".xml", ending));
}

}  // namespace kalvo
