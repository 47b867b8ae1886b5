// The e-mail and password inputs the sign-in, sign-up and reset screens share.

interface FieldProps {
  value: string;
  onChange: (value: string) => void;
}

export function EmailField({ value, onChange }: FieldProps) {
  return (
    <label className="field">
      <span>Email</span>
      <input
        type="email"
        name="email"
        autoComplete="email"
        placeholder="you@example.com"
        required
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </label>
  );
}

interface PasswordFieldProps extends FieldProps {
  autoComplete: 'current-password' | 'new-password';
  placeholder: string;
  label?: string;
  name?: string;
}

export function PasswordField({
  value,
  onChange,
  autoComplete,
  placeholder,
  label = 'Password',
  name = 'password',
}: PasswordFieldProps) {
  return (
    <label className="field">
      <span>{label}</span>
      <input
        type="password"
        name={name}
        autoComplete={autoComplete}
        placeholder={placeholder}
        required
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </label>
  );
}
