import QtQuick
import QtQuick.Templates as T
import Kalvo.Activities
import Kalvo.Stage

// A window onto a slot's movie, which is dragged up and down until its bottom meets the window's.
Scroller {
    id: root

    required property MovieSlot slot
    // The movie is fitted to the pane, less room for the scroll bar; a narrower one as if it were this wide.
    property real leastMovieWidth: 1
    readonly property real zoom: (width - 10) / Math.max(leastMovieWidth, slot.size.width)
    readonly property real movieHeight: slot.size.height * zoom

    contentHeight: Math.max(height, movieHeight)
    topMargin: slot.movie ? contentHeight - movieHeight : 0
    // A flickable at its start would follow a growing margin and carry the movie down.
    onTopMarginChanged: contentY = 0
    T.ScrollBar.vertical.visible: movieHeight > height + 1

    MovieView {
        objectName: "movie"
        movie: root.slot.movie
        zoom: root.zoom
        onMovieChanged: {
            root.cancelFlick();
            root.contentY = 0;
        }
    }
}
