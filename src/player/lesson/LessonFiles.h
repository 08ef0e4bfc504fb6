#pragma once

#include <QString>

// Where the files of the current lesson lie.
namespace kalvo {

// A file in the lesson's folder.
QString lessonFolderAddress(const QString& name);
// The lesson file with another ending: ".swf" is the narration, "_high.flv" the video.
QString lessonFileAddress(const QString& ending = ".xml");

}  // namespace kalvo
