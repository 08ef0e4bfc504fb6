// The page side of the bridge to the app: see docs/portal-protocol.md.
window.kalvoBridge = (() => {
    const scheme = /iPhone|iPad|iPod/.test(navigator.userAgent) ? "about:" : "tuoba:";
    const gapMs = 500;
    const waiting = [];
    const replies = new Map();
    let isResting = false;
    let replyCount = 0;

    const encode = (message) =>
        btoa(Array.from(new TextEncoder().encode(JSON.stringify(message)), (byte) => String.fromCharCode(byte)).join(""));
    const decode = (text) =>
        JSON.parse(new TextDecoder().decode(Uint8Array.from(atob(text), (letter) => letter.charCodeAt(0))));

    // A change of location replaces one that is still under way, so calls keep their distance.
    function sendNext() {
        isResting = waiting.length > 0;
        if (!isResting)
            return;
        location.href = scheme + "[SWVData]" + encode(waiting.shift());
        setTimeout(sendNext, gapMs);
    }

    return {
        call(method, args = [], onReply) {
            const message = { method, arguments: args };
            if (onReply) {
                message.callBack = "[SWVMethod]" + ++replyCount;
                replies.set(message.callBack, onReply);
            }
            waiting.push(message);
            if (!isResting)
                sendNext();
        },
        receive(text) {
            const message = decode(text);
            replies.get(message.method)?.(...message.arguments);
            replies.delete(message.method);
        },
        isIdle: () => !isResting,
    };
})();
