// Stands in for the home screen until the route table and the public landing page exist.
export function HomePlaceholder() {
  return (
    <main className="home-placeholder">
      <h1>Dovrane</h1>
      <p>Compliance certificates for tradespeople.</p>
    </main>
  );
}
