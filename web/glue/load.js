// vexa.wasm fetched and started by the page itself, so that a file that is
// missing, cut short or unreachable is reported as what it is.
(() => {
  const script = document.currentScript;
  const wasmUrl = new URL('vexa.wasm', script ? script.src : location.href);

  async function instantiate(imports) {
    let response;
    try {
      response = await fetch(wasmUrl);
    } catch (error) {
      throw new Error('vexa.wasm could not be fetched: the server cannot be reached');
    }
    if (!response.ok) {
      throw new Error(`vexa.wasm could not be fetched: the server answered ${response.status}`);
    }
    try {
      return await WebAssembly.instantiate(await response.arrayBuffer(), imports);
    } catch (error) {
      throw new Error(`vexa.wasm could not be started: ${error.message}`);
    }
  }

  Module.instantiateWasm = (imports, receive) => {
    instantiate(imports).then(
        (result) => receive(result.instance, result.module),
        (error) => VexaRun.failed(`VEXA could not be loaded. ${error.message}.`));
    return {};
  };
})();
