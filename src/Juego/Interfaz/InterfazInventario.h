// The inventory screen's object: one for the application, which initialises it when a game starts
// or is loaded and releases it when the game closes. It owns the examine window and the graphic
// libraries the window draws from ("DATA\INTERFAZ\INVENTARIO.GRL", and the grid, weapon-square and
// item pictures of every kind of backpack and item present in the world), forwards the inventory
// screens' tick, drawing and messages to the window, and keeps the window's row of partner
// portraits and its partner in step with the squad every tick.
//
// The portrait row is rebuilt whenever the candidates differ from the characters the portraits
// show (not only when their number changes), and whenever the partner is lost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "utils/EventoInput.h"

class Bicho;
class GEConjuntoLibrerias;
class GELienzo;
class SupraInterfaz;
class VentanaExaminar;

class InterfazInventario {
public:
    static constexpr const char* LIBRERIA = "DATA\\INTERFAZ\\INVENTARIO.GRL";
    static constexpr float DISTANCIA_PAREJA_CUAD = 5000.0f;

    InterfazInventario();
    virtual ~InterfazInventario();
    InterfazInventario(const InterfazInventario&) = delete;
    InterfazInventario& operator=(const InterfazInventario&) = delete;

    // Makes the window over the interface and loads the libraries for the running world's
    // backpacks; 0, or 1 with nothing kept. A missing library file is no failure.
    int32_t Inicializa(SupraInterfaz* interfaz);
    void Libera();
    // The per-tick refresh of the inventory screens: the window manager, the partner candidates,
    // the portraits and their faces, and the clearing of the order-confirmed flag.
    void Actualiza();
    void Pinta(GELienzo& lienzo);
    bool ProcesaMensaje(const EventoInput& evento);
    void Redimensiona(int32_t ancho, int32_t alto);
    void Abre(Bicho* examinado, uint8_t conModos, uint8_t conBotones);
    void AbrePareja(Bicho* pareja);
    void CreaRetratos(const std::vector<Bicho*>& bichos, int32_t identidad);
    void Cierra();
    // A sent inventory order was carried out.
    void ConfirmaOrden();

    // Whether both ride the same vehicle and both are squad members.
    static bool MismoVehiculo(const Bicho* a, const Bicho* b);
    // Within reach for an exchange: nearer than the partner distance and, both on the floor and
    // the other in no vehicle, with a clear path between them.
    static bool EsParejaAlcanzable(const Bicho* examinado, const Bicho* otro);
    // Whether the other may be offered as partner of the examined one (without the network
    // ownership test).
    static bool PasaPrueba(const Bicho* examinado, const Bicho* otro);
    // The partner candidates of this tick: the examined character first, then the characters of
    // the backpack panels that pass the test.
    std::vector<Bicho*> GetCandidatos();

    bool IsInicializado() const { return inicializado != 0; }
    VentanaExaminar* GetVentana() const { return ventana.get(); }
    GEConjuntoLibrerias* GetLibrerias() const { return librerias.get(); }
    // The library names added, in order (for the developer tools and the tests).
    const std::vector<std::string>& GetNombresLibrerias() const { return nombres; }
    int32_t GetReconstrucciones() const { return reconstrucciones; }

protected:
    // The window the interface makes (tests watch a window of their own).
    virtual std::unique_ptr<VentanaExaminar> CreaVentana(SupraInterfaz* interfaz, GEConjuntoLibrerias* librerias);

private:
    void AnadeLibreria(const std::string& nombre);

    SupraInterfaz* interfaz = nullptr;
    std::unique_ptr<VentanaExaminar> ventana;
    std::unique_ptr<GEConjuntoLibrerias> librerias;
    std::vector<std::string> nombres;
    uint8_t inicializado = 0;
    int32_t reconstrucciones = 0;
};

// The application's inventory object, reached by the player behaviour when an order is carried
// out; null while none is installed.
InterfazInventario* GetInterfazInventario();
void PonInterfazInventario(InterfazInventario* inventario);
