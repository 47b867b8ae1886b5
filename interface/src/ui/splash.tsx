/** What the window shows while the stored session is being restored. */
export function Splash() {
  return (
    <div className="splash">
      <p className="splash-name">Dovrane</p>
      <p>Loading...</p>
    </div>
  );
}
