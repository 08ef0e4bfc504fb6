pragma Singleton
import QtQuick

// The outlines of all icons, on a grid of 24.
QtObject {
    readonly property string ring: "M3 12a9 9 0 1 0 18 0a9 9 0 1 0 -18 0 "
    readonly property var solid: ["play", "pause", "first", "last"]
    readonly property var byName: ({
        "back": "M15 5L8 12L15 19",
        "bell": "M6 16V11a6 6 0 0 1 12 0V16L20 18H4Z M10 21H14",
        "board": "M4 5H20V16H12L8 20V16H4Z M8 9H16 M8 12.5H13",
        "book": "M12 6C10 4.5 6 4.5 3 5V18C6 17.5 10 17.5 12 19.5C14 17.5 18 17.5 21 18V5C18 4.5 14 4.5 12 6V19.5",
        "bulb": "M9 17C9 14 6 13 6 9a6 6 0 0 1 12 0C18 13 15 14 15 17Z M10 21H14",
        "calculator": "M5 3H19V21H5Z M8.5 7.5H15.5 M8.5 12.5H9.5 M14.5 12.5H15.5 M8.5 17H9.5 M14.5 17H15.5",
        "chart": "M4 4V20H21 M8 15L12 10L15 13L20 6",
        "check": "M5 12.5L10 17.5L19 7",
        "checklist": "M4 6.5L6 8.5L9 4.5 M13 7H20 M4 16.5L6 18.5L9 14.5 M13 17H20",
        "circle": ring,
        "close": "M6 6L18 18 M18 6L6 18",
        "cross": "M4 4L20 20 M20 4L4 20",
        "down": "M5 9L12 16L19 9",
        "exam": "M6 4H18V21H6Z M9.5 3V6H14.5V3Z M9 13.5L11.3 16L15 11",
        "exit": "M10 4H4V20H10 M15 7L20 12L15 17 M9 12H20",
        "file": "M6 3H14L19 8V21H6Z M13.5 3V8.5H19 M9.5 13H15.5 M9.5 17H15.5",
        "first": "M6 6V18 M18 6.5L10 12L18 17.5Z",
        "folder": "M3 5H9.5L11.5 8H21V19H3Z",
        "forward": "M9 5L16 12L9 19",
        "help": ring + "M9.3 9.7C9.3 6.3 14.7 6.3 14.7 9.7C14.7 11.7 12 11.6 12 13.6 M12 16.8V17",
        "home": "M3 11.5L12 4L21 11.5 M6 10V20H18V10",
        "info": ring + "M12 11V16.5 M12 7.5V7.7",
        "key": "M4 15.5a4.5 4.5 0 1 0 9 0a4.5 4.5 0 1 0 -9 0 M12 12L20 4 M16.5 7.5L19.5 10.5",
        "laptop": "M5 5H19V15H5Z M5 15L2 19.5H22L19 15",
        "last": "M18 6V18 M6 6.5L14 12L6 17.5Z",
        "law": "M12 4V20 M8 20H16 M5 7H19 M5.5 7L2.5 14H8.5Z M18.5 7L15.5 14H21.5Z",
        "lawSearch": "M10 21H4V3H17V9 M7.5 7.5H13.5 M7.5 11.5H9.5 M12.5 16a3.5 3.5 0 1 0 7 0a3.5 3.5 0 1 0 -7 0 M18.7 18.7L21.5 21.5",
        "list": "M4 6H20 M4 12H20 M4 18H20",
        "mail": "M3 5H21V19H3Z M3.5 6.5L12 13L20.5 6.5",
        "minus": "M5 12H19",
        "monitor": "M3 4H21V16H3Z M12 16V20 M7.5 20H16.5",
        "mute": "M3 9.5H7L12 5V19L7 14.5H3Z M16 9.5L21 14.5 M21 9.5L16 14.5",
        "network": "M9 3H15V8H9Z M3 16H9V21H3Z M15 16H21V21H15Z M12 8V12 M6 16V12H18V16",
        "pause": "M7 5.5H9V18.5H7Z M15 5.5H17V18.5H15Z",
        "person": "M8 8a4 4 0 1 0 8 0a4 4 0 1 0 -8 0 M4.5 20.5C4.5 13.5 19.5 13.5 19.5 20.5",
        "picture": "M3 5H21V19H3Z M3.5 17L9 11L14 16L16.5 13.5L20.5 17.5 M16 9V9.2",
        "play": "M8 5.5L18.5 12L8 18.5Z",
        "plus": "M5 12H19 M12 5V19",
        "puzzle": "M4 8H9C7 2.5 14 2.5 12 8H17V12.5C22.5 10.5 22.5 17.5 17 15.5V20H4Z",
        "qanda": "M3 4H15V13H8L5 16V13H3Z M18.5 9H21V18H19V21L16 18H10V16.5",
        "reload": "M19.5 13A7.6 7.6 0 1 1 17.5 6.8L20 9 M20 4V9H15",
        "router": "M4 8.5H20 M16.5 5L20 8.5L16.5 12 M20 15.5H4 M7.5 12L4 15.5L7.5 19",
        "search": "M4 10.5a6.5 6.5 0 1 0 13 0a6.5 6.5 0 1 0 -13 0 M15.5 15.5L20.5 20.5",
        "server": "M4 4H20V11H4Z M4 13H20V20H4Z M7.5 7.5H8 M7.5 16.5H8 M12 7.5H17 M12 16.5H17",
        "sound": "M3 9.5H7L12 5V19L7 14.5H3Z M15.5 9C17 10.5 17 13.5 15.5 15 M18.5 6.5C21.5 9.5 21.5 14.5 18.5 17.5",
        "tiles": "M4 4H10V10H4Z M14 4H20V10H14Z M4 14H10V20H4Z M14 17H20 M17 14V20",
        "timer": ring + "M12 7V12L15.5 14",
        "up": "M5 15L12 8L19 15",
        "warning": "M12 4L21.5 20H2.5Z M12 10V14 M12 16.9V17"
    })
}
