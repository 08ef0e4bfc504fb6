// Lays out the lesson that the app exported last. The lesson's texts only ever become text nodes.
"use strict";

const hiddenMarks = { A: ["A", "D"], B: ["B", "D", "E"], C: ["C", "E"] };

function add(parent, tag, text = "", className = "") {
  const element = parent.appendChild(document.createElement(tag));
  element.textContent = text;
  element.className = className;
  return element;
}

function addSpans(parent, spans) {
  for (const span of spans) {
    const kind = span.getAttribute("class") ?? "";
    add(parent, "span", kind === "super" ? `の${span.textContent}乗` : span.textContent, kind);
  }
}

function addScene(page, scene, index, imageStem) {
  const section = add(page, "section", "", "scene");
  add(section, "h3", `シーン ${index + 1}`);
  const image = add(section, "img");
  image.alt = scene.querySelector("animationtitle, paneltitle")?.textContent ?? "";
  image.onerror = () => image.remove();
  image.src = `image/${encodeURIComponent(imageStem)}_${index}.jpg`;
  const narration = add(section, "div");
  for (const cut of scene.querySelectorAll("langtext > cut"))
    addSpans(add(narration, "p"), cut.querySelectorAll("span"));
}

function addKeywords(page, keywords) {
  add(page, "h2", "キーワード解説");
  const table = add(page, "table");
  for (const keyword of keywords) {
    const row = add(table, "tr");
    const headings = add(row, "th");
    for (const heading of keyword.querySelectorAll("langstring"))
      add(headings, "div", `【${heading.textContent}】`);
    addSpans(add(row, "td"), keyword.querySelectorAll("description > span"));
  }
}

function show(page, { lesson, xml }) {
  const file = new DOMParser().parseFromString(xml, "application/xml");
  const level = file.querySelector(":root > contents").getAttribute("skipLod");
  const shown = (selector) => [...file.querySelectorAll(selector)].filter(
    (element) => !hiddenMarks[level].includes(element.getAttribute("levelofdifficulty")));
  const numbers = [["chapter", "章"], ["paragraph", "節"], ["article", "項"]].map(
    ([ident, caption]) => `${caption} ${file.querySelector(`labels[ident=${ident}]`)?.textContent ?? "－"}`);
  document.getElementById("lesson").textContent = [lesson, ...numbers, `レベル ${level}`].join("　");

  shown("scene").forEach((scene, index) => {
    if (scene.getAttribute("type") !== "extend")
      addScene(page, scene, index, `screenimage_${lesson}_${level}`);
  });
  addKeywords(page, file.querySelectorAll("kwstring"));
  const items = shown("miniexplanation item");
  if (items.length > 0) {
    add(page, "h2", "ミニ解説");
    const list = add(page, "ul");
    items.forEach((item) => add(list, "li", item.textContent));
  }
}

const page = document.getElementById("pages");
if (window.workbookExport)
  show(page, window.workbookExport);
else
  add(page, "p", "ワークブックがまだ書き出されていません。アプリのワークブック画面から書き出してください。");
