// WebKit refuses to read a FormData body that holds a file ("Unable to read form data blob")
// in the window's pages, so uploads through the bridge encode the form themselves. The body is
// a Blob made of the parts, so a file is never read or copied in the page.

export interface EncodedForm {
  body: Blob;
  contentType: string;
}

const encoder = new TextEncoder();

/** Names and file names as browsers write them: quotes and line breaks percent-encoded. */
function quoted(text: string): string {
  return text.replace(/"/g, '%22').replace(/\r/g, '%0D').replace(/\n/g, '%0A');
}

function newBoundary(): string {
  const random = new Uint8Array(16);
  crypto.getRandomValues(random);
  return `----DovraneFormBoundary${Array.from(random, (b) => b.toString(16).padStart(2, '0')).join('')}`;
}

/** The form as a multipart/form-data body. */
export function encodeMultipartForm(form: FormData, boundary = newBoundary()): EncodedForm {
  const parts: BlobPart[] = [];
  for (const [name, value] of form.entries()) {
    let head = `--${boundary}\r\nContent-Disposition: form-data; name="${quoted(name)}"`;
    if (typeof value === 'string') {
      parts.push(
        encoder.encode(`${head}\r\n\r\n`),
        encoder.encode(value.replace(/\r\n|\r|\n/g, '\r\n')),
      );
    } else {
      head += `; filename="${quoted(value.name)}"\r\nContent-Type: ${value.type || 'application/octet-stream'}`;
      parts.push(encoder.encode(`${head}\r\n\r\n`), value);
    }
    parts.push(encoder.encode('\r\n'));
  }
  parts.push(encoder.encode(`--${boundary}--\r\n`));
  return { body: new Blob(parts), contentType: `multipart/form-data; boundary=${boundary}` };
}
