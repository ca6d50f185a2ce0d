// The input subsystem joined to the application object, both ways: the application sees the
// input event manager and the key mapping through its own service interfaces, and the input
// subsystem reaches the application through `ServiciosEntrada`.
#pragma once

#include <functional>

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Input/GestorRatonServicios.h"
#include "Main/Input/ReproductorInputSuperposicion.h"

class GestorRaton;
class MapeadorInput;

// What the application asks of the input event manager.
class GestorRatonAplicacion : public RatonAplicacion {
public:
    explicit GestorRatonAplicacion(GestorRaton& raton) : raton(raton) {}

    int32_t GetModo() override;
    bool IsReproduccionRapida() override;
    int32_t& Contador25() override;
    bool IsTrazaActiva() override;
    void EscribeTraza(const char* linea) override;
    int32_t GetFramesSinEntrada() override;
    int32_t IniciaReproduccion(const char* fichero, const char* carpetaCapturas, bool traza, bool lecturaDirecta,
                               CabeceraRolling& cabecera) override;
    void TerminaReproduccion() override;
    void IniciaGrabacion(const char* carpeta, const char* fichero, const char* ruta, int32_t scrollEnMargenes,
                         uint8_t modoTerminal, bool traza) override;
    void TerminaGrabacion() override;
    void GuardaEstadoGrabacion(const char* copia, const char* estado, bool visores) override;
    int32_t ReanudaGrabacion(const char* copia, const char* estado, CabeceraRolling& cabecera) override;

private:
    GestorRaton& raton;
};

// What the input subsystem asks of the application.
class ServiciosEntradaAplicacion : public ServiciosEntrada {
public:
    explicit ServiciosEntradaAplicacion(GestorAplicacion& app) : app(app) {}

    bool IsEntradaActiva() override { return app.IsEntradaActiva(); }
    uint8_t ProcesaEvento(const EventoInput& evento) override { return app.ProcesaEvento(evento); }
    void PierdeCaptura() override { app.PierdeCaptura(); }
    void SaleRaton() override { app.SaleRaton(); }
    void IniciaFotogramaEntrada() override { app.IniciaFotogramaEntrada(); }
    void MueveCursor(int32_t x, int32_t y) override { app.MueveCursor(x, y); }
    bool IsModoEspecial() override { return app.IsModoEspecial(); }
    bool IsInterfazConsolas() override { return app.IsInterfazConsolas(); }
    int32_t GetTimerRollingDemo() override;
    void FinReproduccion(bool ultima) override;
    bool GetOpcionesPantalla(OpcionesPantalla& registro) override { return app.GetOpcionesPantalla(registro); }
    void SetOpcionesPantalla(const OpcionesPantalla& registro) override { app.SetOpcionesPantalla(registro); }
    bool GetVueltaMision(uint32_t& vuelta) override;
    void ReproduceSonido(const char* nombre) override;
    bool IsInfoVueltaEnRolling() override;

    // Runs after every playback has ended and the game is closed: a program started to play one
    // recording ("Rolling") passes the quit request, so that it ends by itself.
    void SetAlTerminarReproduccion(std::function<void()> accion) { alTerminar = std::move(accion); }

private:
    GestorAplicacion& app;
    std::function<void()> alTerminar;
};

// What the application asks of the key mapping.
class MapeadorInputAplicacion : public MapeadoAplicacion {
public:
    explicit MapeadorInputAplicacion(MapeadorInput& mapeador) : mapeador(mapeador) {}
    int32_t Carga() override;
    void Libera() override;
    void IniciaFotograma() override;

private:
    MapeadorInput& mapeador;
};

// The whole joining, owned by the program for as long as the application lives: fills the
// application's input and key-mapping services, points the input subsystem at the application and
// gives the input player its overlay.
class EnlaceEntrada {
public:
    EnlaceEntrada(GestorAplicacion& app, GestorRaton& raton, MapeadorInput& mapeador);
    ~EnlaceEntrada();
    EnlaceEntrada(const EnlaceEntrada&) = delete;
    EnlaceEntrada& operator=(const EnlaceEntrada&) = delete;

    // Before `GestorAplicacion::SetServicios`: fills `raton` and `mapeado`.
    void Conecta(ServiciosAplicacion& servicios);
    ServiciosEntradaAplicacion& GetServicios() { return servicios; }

private:
    GestorRatonAplicacion raton;
    MapeadorInputAplicacion mapeado;
    ServiciosEntradaAplicacion servicios;
    MapeadorInput& mapeador;
    SuperposicionRollingGrafica superposicion;
};
