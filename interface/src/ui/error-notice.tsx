/** The red notice screens show a failure in. */
export function ErrorNotice({ message }: { message: string }) {
  return (
    <p className="error-notice" role="alert">
      {message}
    </p>
  );
}
