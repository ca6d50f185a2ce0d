// The program's global services, the long-lived managers that the whole program reaches through
// their globals (the file system, the data-file manager, the texts, the options, the parameters,
// the main window, input, the application object, the player session...): created in one place,
// in the program's start-up order, and destroyed in its shutdown order, so that every global is
// null again afterwards. The program creates them once; a test can create and destroy them around
// one case.
#pragma once

#include <cstdint>
#include <memory>

class InfoProcesador;
struct OpcionesBucle;

// The name of the single-instance lock.
inline constexpr const char* kNombreCerrojoInstancia = "CerrojoBrandolar 2";

extern InfoProcesador* g_InfoProcesador;

class ServiciosGlobales {
public:
    struct Arranque;

    ServiciosGlobales();
    ~ServiciosGlobales();
    ServiciosGlobales(const ServiciosGlobales&) = delete;
    ServiciosGlobales& operator=(const ServiciosGlobales&) = delete;

    // Creates every service in order. 0 when all of them started and the loop may run; non-zero
    // when a step failed (the later services exist all the same, so that `Destruye` finds them) or
    // this is a second instance, which has already released everything.
    int32_t Crea(const char* lineaComandos, int mostrar);
    // Releases what `Crea` made, in the shutdown order; nothing when it has been done already.
    void Destruye();

    // Only after `Crea`.
    const OpcionesBucle& GetOpcionesBucle() const;
    bool IsSegundaInstancia() const;

    // The steps of the last `Crea` with the performance-counter counts each took, in order (for
    // the start-up benchmark).
    struct PasoArranque {
        const char* nombre;
        int64_t cuentas;
    };
    static constexpr int32_t MAX_PASOS = 32;
    int32_t GetNumPasos() const { return numPasos; }
    const PasoArranque& GetPaso(int32_t i) const { return pasos[i]; }

private:
    // The step just done, timed from the end of the one before.
    void MarcaPaso(const char* nombre);

    std::unique_ptr<Arranque> arranque;
    bool cierrePendiente = false;
    PasoArranque pasos[MAX_PASOS] = {};
    int32_t numPasos = 0;
    int64_t finPasoAnterior = 0;
};
