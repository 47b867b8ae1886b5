-- What each bucket accepts. Certificate PDFs, certificate photos and job photos
-- go to `dovrane`; organisation logos to `public-assets`, as raster images only:
-- an SVG can carry scripts, and a public bucket is read straight from a browser.
-- The storage service refuses any other type (415) or a larger file (413).

UPDATE storage.buckets
   SET allowed_mime_types = ARRAY['application/pdf', 'image/jpeg', 'image/png', 'image/webp'],
       file_size_limit = 20 * 1024 * 1024
 WHERE id = 'dovrane';

UPDATE storage.buckets
   SET allowed_mime_types = ARRAY['image/png', 'image/jpeg', 'image/webp'],
       file_size_limit = 5 * 1024 * 1024
 WHERE id = 'public-assets';
