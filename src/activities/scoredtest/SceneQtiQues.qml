import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// One movie of the test's column. It takes no room while its slot is empty.
MovieView {
    required property MovieSlot slot

    movie: slot ? slot.movie : null
    visible: movie !== null
    width: slot ? slot.size.width * zoom : 0
    height: slot ? slot.size.height * zoom : 0
}
