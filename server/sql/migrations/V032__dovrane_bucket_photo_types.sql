-- The private bucket also takes the photo types the device uploads as they are (a small GIF,
-- and HEIC/HEIF, which the window cannot decode to compress), and certificate documents up to
-- 25 MiB, the size the add screen lets a user choose. The bucket is private and read through
-- signed addresses only, so none of these is ever shown by a browser as a page.

UPDATE storage.buckets
   SET allowed_mime_types = ARRAY['application/pdf', 'image/jpeg', 'image/png', 'image/webp',
                                  'image/gif', 'image/heic', 'image/heif'],
       file_size_limit = 25 * 1024 * 1024
 WHERE id = 'dovrane';
