// The route search over the running world: what the search asks of the world, its map rules, its
// transfers, doors and bichos (`EntornoBuscadorMundo`), and the movement probe of the lower
// libraries answered by the search (`MovimientoMundo`). The game's installer puts them in place.
#pragma once

#include <cstdint>

#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Navegacion/Buscador.h"
#include "base/GeometriaEscenarioInterfaz.h"

class EntornoBuscadorMundo : public EntornoBuscador {
public:
    bool IsPoligonoApto(int32_t clase, const PoligonoMapa* poligono, const FlagsMovimiento* flags,
                        bool fueraMapa) override;
    bool IsTransicionApta(int32_t clase, int32_t tipoDesde, const PoligonoMapa* desde, int32_t tipoHasta,
                          const PoligonoMapa* hasta, int32_t tramo, const FlagsMovimiento* flags, bool hayBicho,
                          bool fueraMapa) override;
    bool IsTransicionAguaTierra(const PoligonoMapa* desde, const PoligonoMapa* hasta) override;
    bool GetTransfer(const PoligonoMapa* poligono, PuntoRuta& destino) override;
    Bicho* GetBichoSobrePoligono(const PoligonoMapa* poligono) override;
    bool IsPrimerByteLibre(const Bicho* bicho) override;
    CLista<Bicho*>* GetMarcasEscala(PoligonoMapa* poligono) override;
    // A ladder access point: where it stands, the end of its ladder it leads to (1 from the
    // upper destination, which leads down) and its ladder; false for any other bicho.
    bool LeeMarcaEscala(const Bicho* marca, Vector3D& posicion, uint8_t& lado, Bicho*& escala) override;
    // A ladder's record: its height, its top (access 1) and foot (access 2) standing points, its
    // upper and lower destinations (accesses 3 and 4), its top and bottom edges and whether
    // anybody is on it; false for a bicho without a ladder behaviour.
    bool LeeEscala(const Bicho* escala, EscalaRuta& datos) override;
    bool LeePuerta(const Bicho* puerta, PuertaRuta& datos) override;
    bool LeeBicho(const Bicho* bicho, BichoRuta& datos) override;
    bool IsVallaEspecial(const Bicho* valla) override;
    // The ladder the bicho's motor says it is on; null without a motor.
    Bicho* GetEscalaActual(const Bicho* bicho) override;
};

class MovimientoMundo : public InterfazMovimiento {
public:
    MovimientoMundo() : buscador(&entorno) {}

    bool IsPasajero(Bicho* criatura) override;
    // Where a passenger alights is the vehicles' to say; until they are built, nowhere (1).
    int GetPosicionBajada(Bicho*, Vector3D&, PoligonoMapa*&) override { return 1; }
    void ReiniciaResultado(ResultadoRuta* resultado) override;
    // The route search with the class, capabilities, capability record (a `FlagsMovimiento`, may
    // be null), door test selector, kind filter flag and cost limit; 0 when a route was found.
    int CompruebaMovimiento(Bicho* criatura, PoligonoMapa* poligonoInicio, const Vector3D& inicio,
                            const Vector3D& destino, PoligonoMapa* poligonoDestino, ResultadoRuta* resultado,
                            int32_t clase, int32_t capacidades, void* flags, int32_t selector, int32_t filtroTipo,
                            float limiteCoste) override;

    // Sizes the node pool for the world's scenes: twice the largest polygon count. 0 when done.
    int32_t PreparaParaMundo();
    Buscador& GetBuscador() { return buscador; }

private:
    EntornoBuscadorMundo entorno;
    Buscador buscador;
};

// What the mission logic's polygon changes tell the navigation: the route search forgets its
// remembered failures.
class NavegacionMundo : public NavegacionCambiosSectores {
public:
    explicit NavegacionMundo(Buscador& buscador) : buscador(buscador) {}
    // Every path tool whose coming legs use the polygon drops its route.
    void NotificaPathToolsB(PoligonoMapa* poligono, uint32_t bits) override;
    void NotificaPathTools(PoligonoMapa* poligono) override;
    void ReiniciaContadoresRuta() override { buscador.ReiniciaContadores(); }

private:
    Buscador& buscador;
};
