// A recording carried in the page's address: "Copy link" deflates this
// visit's recording (zlib's format, CompressionStream) into the fragment
// after #watch=, in base64url, so it never reaches a server; a page opened
// at such an address watches it. What an address holds is untrusted: its
// length and what it inflates to have limits, and a fault is said plainly.
var VexaLink = (() => {
  const marker = '#watch=';
  // The same limits as vexa --play's: the longest link, the largest script.
  const maxLinkChars = 4 * 1024 * 1024;
  const maxRecordingBytes = 16 * 1024 * 1024;
  const linkedName = 'link.vexa';

  function element(id) {
    return document.getElementById(id);
  }

  function toBase64Url(bytes) {
    let binary = '';
    const step = 0x8000;
    for (let i = 0; i < bytes.length; i += step) {
      binary += String.fromCharCode(...bytes.subarray(i, i + step));
    }
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  function fromBase64Url(data) {
    const bare = data.replace(/=+$/, '');
    if (!/^[A-Za-z0-9_-]*$/.test(bare)) throw new Error('its data is not base64url');
    if (bare.length % 4 === 1) throw new Error('its data is cut short');
    const binary = atob(bare.replace(/-/g, '+').replace(/_/g, '/') +
                        '='.repeat((4 - bare.length % 4) % 4));
    return Uint8Array.from(binary, (c) => c.charCodeAt(0));
  }

  async function linkFor(bytes) {
    const deflated = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate'));
    const data = new Uint8Array(await new Response(deflated).arrayBuffer());
    return `${location.origin}${location.pathname}${marker}${toBase64Url(data)}`;
  }

  // The recording's bytes; throws with what is wrong.
  async function recordingFrom(data) {
    if (data.length > maxLinkChars) {
      throw new Error(`the link is longer than ${maxLinkChars} characters`);
    }
    const stream = new Blob([fromBase64Url(data)]).stream()
                       .pipeThrough(new DecompressionStream('deflate'));
    const reader = stream.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      let read;
      try {
        read = await reader.read();
      } catch (error) {
        throw new Error('its recording is damaged or cut short');
      }
      if (read.done) break;
      size += read.value.length;
      if (size > maxRecordingBytes) {
        reader.cancel();
        throw new Error(`its recording is larger than ${maxRecordingBytes} bytes`);
      }
      chunks.push(read.value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  async function copy(bytes) {
    const link = await linkFor(bytes);
    const field = element('link-text');
    field.value = link;
    element('link-made').hidden = false;
    element('link-length').textContent = `${link.length} characters`;
    field.select();
    try {
      await navigator.clipboard.writeText(link);
      element('link-copied').hidden = false;
    } catch (error) {
      element('link-copied').hidden = true;  // the field holds it to copy by hand
    }
  }

  // Before main: an address holding a recording has it watched, unless a
  // recording chosen by hand was handed over; main waits for it.
  function takeLinked() {
    if (!location.hash.startsWith(marker) || VexaRecording.watching()) return;
    addRunDependency('linked recording');
    recordingFrom(location.hash.slice(marker.length)).then((bytes) => {
      VexaRecording.watchNow(linkedName, bytes);
    }, (error) => {
      element('link-refused-text').textContent =
          `This address holds no recording that can be watched: ${error.message}.`;
      element('link-refused').hidden = false;
    }).finally(() => removeRunDependency('linked recording'));
  }

  // A link pasted into the address of the page already open changes only
  // its fragment: the page loads again to watch it.
  window.addEventListener('hashchange', () => {
    if (location.hash.startsWith(marker)) location.reload();
  });

  return {copy, takeLinked, linkFor, recordingFrom};
})();
