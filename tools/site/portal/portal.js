// Connects the portal's markup to the app's callbacks.
for (const button of document.querySelectorAll("[data-call]")) {
    button.addEventListener("click", () => {
        // A second tap while the first waits its turn would open the item twice.
        if (button.dataset.busy)
            return;
        button.dataset.busy = "true";
        setTimeout(() => delete button.dataset.busy, 500);
        kalvoBridge.call(button.dataset.call, [button.dataset.argument]);
    });
}

// Not earlier: a change of location would cut the page's own loading short.
addEventListener("load", () => setTimeout(() => {
    for (const element of document.querySelectorAll("[data-on-load]"))
        kalvoBridge.call(element.dataset.onLoad, [""], (app) => document.body.dataset.app = app);

    const version = document.getElementById("version");
    if (version) {
        kalvoBridge.call("tarsuVersion", [], (app) => {
            version.textContent = `${app.appName}　バージョン ${app.appVerNo}`;
        });
    }
    document.body.dataset.ready = "true";
}));
