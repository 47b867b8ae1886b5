// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createBridgeFetch } from './bridge-fetch';
import { encodeMultipartForm } from './multipart-body';
import type { Invoke } from './native-invoke';

const pdfBytes = Uint8Array.from([0x25, 0x50, 0x44, 0x46, 0x0d, 0x0a, 0x00, 0xff]);

function uploadForm(): FormData {
  const form = new FormData();
  form.append('cacheControl', '3600');
  form.append('note', 'line one\nline two');
  form.append('', new File([pdfBytes], 'GS-01 "copy"\n.pdf', { type: 'application/pdf' }));
  return form;
}

/** Reads a multipart body back the way a server does. */
async function parsed(body: Blob, contentType: string): Promise<FormData> {
  return new Response(body, { headers: { 'content-type': contentType } }).formData();
}

describe('multipart form encoding', () => {
  it('round-trips text fields, line breaks and the file bytes with a hostile file name', async () => {
    const { body, contentType } = encodeMultipartForm(uploadForm(), 'XyZ');
    expect(contentType).toBe('multipart/form-data; boundary=XyZ');
    const text = new TextDecoder('latin1').decode(await body.arrayBuffer());
    expect(text).toContain(
      'name=""; filename="GS-01 %22copy%22%0A.pdf"\r\nContent-Type: application/pdf',
    );
    const form = await parsed(body, contentType);
    expect(form.get('cacheControl')).toBe('3600');
    expect(form.get('note')).toBe('line one\r\nline two');
    const file = form.get('') as File;
    expect(new Uint8Array(await file.arrayBuffer())).toEqual(pdfBytes);
  });

  it('is what the bridge sends for a form body, with its own boundary in the header', async () => {
    let sent: { headers: [string, string][]; data: Blob } | undefined;
    const invoke: Invoke = async <T>(command: string, args?: Record<string, unknown>) => {
      if (command === 'plugin:http|fetch') {
        sent = (args as { clientConfig: typeof sent }).clientConfig;
        return 1 as T;
      }
      if (command === 'plugin:http|fetch_send') {
        return {
          status: 204,
          statusText: 'No Content',
          url: 'http://h/x',
          headers: [],
          rid: 2,
        } as T;
      }
      throw new Error(`unexpected ${command}`);
    };
    await createBridgeFetch(invoke)('http://127.0.0.1:54321/storage/v1/object/b/p.pdf', {
      method: 'POST',
      body: uploadForm(),
      headers: { authorization: 'Bearer t' },
    });
    const contentType = new Map(sent!.headers).get('content-type')!;
    expect(contentType).toMatch(
      /^multipart\/form-data; boundary=-+DovraneFormBoundary[0-9a-f]{32}$/,
    );
    const form = await parsed(sent!.data, contentType);
    expect(new Uint8Array(await (form.get('') as File).arrayBuffer())).toEqual(pdfBytes);
    expect(new Map(sent!.headers).get('authorization')).toBe('Bearer t');
  });
});
