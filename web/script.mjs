// A script of the page's folder loaded after this one, as a classic script: a page
// opened from a file may load a script but not fetch a file, nor load a module script.

// carregarscript(nome, aofalhar): appends <script src=nome>; aofalhar() is told if it
// does not load.
export function carregarscript(nome, aofalhar = () => {}) {
  const script = document.createElement('script');
  script.src = nome;
  script.onerror = aofalhar;
  document.body.append(script);
}
