// A growable array. `Anade` reserves elements at the end and answers the index of the first;
// the array grows by at least its growth step so that appends rarely copy. Elements are
// constructed as they are reserved and moved when the array grows.
#pragma once

#include <cstdint>
#include <new>
#include <utility>

template <class T = int32_t>
class CArrayDin {
public:
    explicit CArrayDin(const char* dueno = nullptr) : propietario(dueno ? dueno : "CArrayDin sin USER") {}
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
    bool Inicializa(int32_t capacidadInicial, int32_t pasoCrecimiento)
    {
        Libera();
        if (capacidadInicial < 0 || pasoCrecimiento < 0) return false;
        if (capacidadInicial > 0) {
            datos = Reserva(capacidadInicial);
            if (!datos) return false;
            capacidad = capacidadInicial;
        }
        paso = pasoCrecimiento == 0 ? 1 : pasoCrecimiento;
        inicializado = true;
        return true;
    }

    // Reserves n new elements at the end; the index of the first, or -1 when n is not positive
    // or the larger block cannot be had (the array is then unchanged).
    int32_t Anade(int32_t n)
    {
        if (n <= 0 || cuenta > INT32_MAX - n) return -1;
        if (capacidad < cuenta + n) {
            const int32_t crecimiento = n > paso ? n : paso;
            if (cuenta > INT32_MAX - crecimiento) return -1;
            const int32_t nueva = cuenta + crecimiento;
            T* bloque = Reserva(nueva);
            if (!bloque) return -1;
            for (int32_t i = 0; i < cuenta; ++i) {
                new (&bloque[i]) T(std::move(datos[i]));
                datos[i].~T();
            }
            ::operator delete(datos, std::align_val_t(alignof(T)));
            datos = bloque;
            capacidad = nueva;
        }
        const int32_t primero = cuenta;
        for (int32_t i = 0; i < n; ++i) new (&datos[cuenta + i]) T();
        cuenta += n;
        return primero;
    }

    // The element at i, or null when i is outside the elements in use.
    T* Get(int32_t i) { return i >= 0 && i < cuenta ? &datos[i] : nullptr; }
    T& operator[](int32_t i) { return datos[i]; }
    const T& operator[](int32_t i) const { return datos[i]; }

    bool IsInicializado() const { return inicializado; }
    int32_t GetCuenta() const { return cuenta; }
    int32_t GetCapacidad() const { return capacidad; }
    int32_t GetPaso() const { return paso; }
    const char* GetPropietario() const { return propietario; }
    T* GetDatos() { return datos; }

    void Libera()
    {
        for (int32_t i = 0; i < cuenta; ++i) datos[i].~T();
        ::operator delete(datos, std::align_val_t(alignof(T)));
        datos = nullptr;
        inicializado = false;
        paso = capacidad = cuenta = 0;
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
        inicializado = std::exchange(otro.inicializado, false);
        paso = std::exchange(otro.paso, 0);
        capacidad = std::exchange(otro.capacidad, 0);
        cuenta = std::exchange(otro.cuenta, 0);
        datos = std::exchange(otro.datos, nullptr);
        propietario = otro.propietario;
    }

    bool inicializado = false;
    int32_t paso = 0;
    int32_t capacidad = 0;
    int32_t cuenta = 0;
    T* datos = nullptr;
    const char* propietario = "CArrayDin sin USER";
};
