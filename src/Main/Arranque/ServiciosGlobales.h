// The program's global services, the long-lived managers that the whole program reaches through
// their globals (the file system, the data-file manager, the texts, the options, the parameters,
// the main window, input, the application object, the player session...): created in one place,
// in the program's start-up order, and destroyed in its shutdown order, so that every global is
// null again afterwards. The program creates them once; a test can create and destroy them around
// one case.
#pragma once

#include <cstdint>
#include <memory>

class ColaEventos;
class ConfigFuentes;
class Configuracion;
class DispositivoInput;
class DispositivoSonido;
class GestorAplicacion;
class GestorDatosSonido;
class GestorFicherosDatos;
class GestorMusica;
class GestorRaton;
class GestorSonidosStatic;
class GestorSonidosStream;
class GEReservaBloques;
class GrabadorInput;
class InfoProcesador;
class Joystick;
class MensajeEstado;
class MapeadorInput;
class PantallaCarga;
class ParGlobal;
class Perfiles;
class Puntero;
class ReproductorInput;
class ServiciosEntrada;
class SistemaFicheros;
class SuperposicionRolling;
class TablaTextos;
class VentanaPrincipal;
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

    // Publishes one of the program's long-lived objects through its global, or takes it back with
    // null: the one place where those globals are set. The start-up and shutdown steps that make
    // and free them, and the objects that publish themselves, come through here.
    template <class T>
    static void Publica(T* objeto);
    // Takes an object that published itself back, only while it is still the published one.
    template <class T>
    static void Retira(const T* objeto);

private:
    // The step just done, timed from the end of the one before.
    void MarcaPaso(const char* nombre);

    std::unique_ptr<Arranque> arranque;
    bool cierrePendiente = false;
    PasoArranque pasos[MAX_PASOS] = {};
    int32_t numPasos = 0;
    int64_t finPasoAnterior = 0;
};

template <>
void ServiciosGlobales::Publica(GEReservaBloques* objeto);
template <>
void ServiciosGlobales::Publica(GestorAplicacion* objeto);
template <>
void ServiciosGlobales::Publica(MensajeEstado* objeto);
template <>
void ServiciosGlobales::Publica(GestorFicherosDatos* objeto);
template <>
void ServiciosGlobales::Publica(SistemaFicheros* objeto);
template <>
void ServiciosGlobales::Publica(TablaTextos* objeto);
template <>
void ServiciosGlobales::Publica(Configuracion* objeto);
template <>
void ServiciosGlobales::Publica(ConfigFuentes* objeto);
template <>
void ServiciosGlobales::Publica(ParGlobal* objeto);
template <>
void ServiciosGlobales::Publica(DispositivoSonido* objeto);
template <>
void ServiciosGlobales::Publica(GestorDatosSonido* objeto);
template <>
void ServiciosGlobales::Publica(GestorSonidosStatic* objeto);
template <>
void ServiciosGlobales::Publica(GestorSonidosStream* objeto);
template <>
void ServiciosGlobales::Publica(GestorMusica* objeto);
template <>
void ServiciosGlobales::Publica(GestorRaton* objeto);
template <>
void ServiciosGlobales::Publica(ColaEventos* objeto);
template <>
void ServiciosGlobales::Publica(GrabadorInput* objeto);
template <>
void ServiciosGlobales::Publica(ReproductorInput* objeto);
template <>
void ServiciosGlobales::Publica(Joystick* objeto);
template <>
void ServiciosGlobales::Publica(Puntero* objeto);
template <>
void ServiciosGlobales::Publica(DispositivoInput* objeto);
template <>
void ServiciosGlobales::Publica(PantallaCarga* objeto);
template <>
void ServiciosGlobales::Publica(Perfiles* objeto);
template <>
void ServiciosGlobales::Publica(ServiciosEntrada* objeto);
template <>
void ServiciosGlobales::Publica(MapeadorInput* objeto);
template <>
void ServiciosGlobales::Publica(SuperposicionRolling* objeto);
template <>
void ServiciosGlobales::Publica(VentanaPrincipal* objeto);
template <>
void ServiciosGlobales::Retira(const ServiciosEntrada* objeto);
template <>
void ServiciosGlobales::Retira(const MapeadorInput* objeto);
template <>
void ServiciosGlobales::Retira(const SuperposicionRolling* objeto);
template <>
void ServiciosGlobales::Retira(const VentanaPrincipal* objeto);
