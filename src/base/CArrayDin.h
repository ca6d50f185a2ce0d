// A growable array. `Anade` reserves elements at the end and answers the index of the first;
// the array grows by at least its growth step so that appends rarely copy. Elements are
// constructed as they are reserved and moved when the array grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

template <class T = int32_t>
class CArrayDin {
public:
    explicit CArrayDin(const char* propietario = nullptr)
        : propietario_(propietario ? propietario : "CArrayDin sin USER")
    {}
    ~CArrayDin() { Libera(); }
    CArrayDin(const CArrayDin&) = delete;
    CArrayDin& operator=(const CArrayDin&) = delete;
    CArrayDin(CArrayDin&& otro) noexcept { Toma(otro); }
    CArrayDin& operator=(CArrayDin&& otro) noexcept
    {
        if (this != &otro) {
            Libera();
            Toma(otro);
        }
        return *this;
    }

    // Drops the old contents; with a capacity, allocates it (false when that fails, the array
    // then stays not initialised). A growth step of 0 means 1.
    bool Inicializa(int32_t capacidad, int32_t paso)
    {
        Libera();
        if (capacidad < 0 || paso < 0) return false;
        if (capacidad > 0) {
            datos_ = Reserva(capacidad);
            if (!datos_) return false;
            capacidad_ = capacidad;
        }
        paso_ = paso == 0 ? 1 : paso;
        inicializado_ = true;
        return true;
    }

    // Reserves n new elements at the end; the index of the first, or -1 when n is not positive
    // or the larger block cannot be had (the array is then unchanged).
    int32_t Anade(int32_t n)
    {
        if (n <= 0 || cuenta_ > INT32_MAX - n) return -1;
        if (capacidad_ < cuenta_ + n) {
            const int32_t crecimiento = n > paso_ ? n : paso_;
            if (cuenta_ > INT32_MAX - crecimiento) return -1;
            const int32_t nueva = cuenta_ + crecimiento;
            T* bloque = Reserva(nueva);
            if (!bloque) return -1;
            for (int32_t i = 0; i < cuenta_; ++i) {
                new (&bloque[i]) T(std::move(datos_[i]));
                datos_[i].~T();
            }
            ::operator delete(datos_, std::align_val_t(alignof(T)));
            datos_ = bloque;
            capacidad_ = nueva;
        }
        const int32_t primero = cuenta_;
        for (int32_t i = 0; i < n; ++i) new (&datos_[cuenta_ + i]) T();
        cuenta_ += n;
        return primero;
    }

    // Keeps the first n elements (destroying the rest); nothing when n is not below the count.
    void Trunca(int32_t n)
    {
        if (n < 0) n = 0;
        for (int32_t i = n; i < cuenta_; ++i) datos_[i].~T();
        if (n < cuenta_) cuenta_ = n;
    }

    // The element at i, or null when i is outside the elements in use.
    T* Get(int32_t i) { return i >= 0 && i < cuenta_ ? &datos_[i] : nullptr; }
    T& operator[](int32_t i) { return datos_[i]; }
    const T& operator[](int32_t i) const { return datos_[i]; }

    bool IsInicializado() const { return inicializado_; }
    int32_t GetCuenta() const { return cuenta_; }
    int32_t GetCapacidad() const { return capacidad_; }
    int32_t GetPaso() const { return paso_; }
    const char* GetPropietario() const { return propietario_; }
    T* GetDatos() { return datos_; }

    void Libera()
    {
        for (int32_t i = 0; i < cuenta_; ++i) datos_[i].~T();
        ::operator delete(datos_, std::align_val_t(alignof(T)));
        datos_ = nullptr;
        inicializado_ = false;
        paso_ = capacidad_ = cuenta_ = 0;
    }

private:
    static T* Reserva(int32_t n)
    {
        if (static_cast<uint64_t>(n) > SIZE_MAX / sizeof(T)) return nullptr;
        return static_cast<T*>(
            ::operator new(static_cast<size_t>(n) * sizeof(T), std::align_val_t(alignof(T)), std::nothrow));
    }
    void Toma(CArrayDin& otro)
    {
        inicializado_ = std::exchange(otro.inicializado_, false);
        paso_ = std::exchange(otro.paso_, 0);
        capacidad_ = std::exchange(otro.capacidad_, 0);
        cuenta_ = std::exchange(otro.cuenta_, 0);
        datos_ = std::exchange(otro.datos_, nullptr);
        propietario_ = otro.propietario_;
    }

    bool inicializado_ = false;
    int32_t paso_ = 0;
    int32_t capacidad_ = 0;
    int32_t cuenta_ = 0;
    T* datos_ = nullptr;
    const char* propietario_ = "CArrayDin sin USER";
};
