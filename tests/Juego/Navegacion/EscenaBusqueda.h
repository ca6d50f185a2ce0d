// Scenes for the route search's tests: a grid of 10-unit boxes described in code and read with the
// game's reader, and a search environment that keeps the map's real mobility rules and takes its
// transfers, doors, ladders and bichos from tables the test fills.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Mundo/MovimientoMundo.h"
#include "Juego/Navegacion/Buscador.h"
#include "Juego/Navegacion/ResultadoRuta.h"

namespace prueba {

// Cell (c, r) of a grid is the box [10c, 10c + 10] x [10r, 10r + 10], polygon r * columns + c.
// `ajusta` may change each box before the scene is written (flags, terrain, height).
inline std::unique_ptr<ListaGeometriasEscenario>
EscenaRejilla(int32_t columnas, int32_t filas,
              const std::function<void(int32_t c, int32_t r, demo::PoligonoSector&)>& ajusta = {})
{
    demo::MallaSector malla;
    for (int32_t r = 0; r < filas; ++r)
        for (int32_t c = 0; c < columnas; ++c) {
            demo::PoligonoSector& p =
                Caja(malla, float(10 * c), float(10 * r), float(10 * c + 10), float(10 * r + 10), 0.0f);
            if (ajusta) ajusta(c, r, p);
        }
    return CargaEscena(malla.Termina("BUSQUEDA", {"Z"}));
}

class EntornoBusquedaPrueba : public EntornoBuscadorMundo {
public:
    bool GetTransfer(const PoligonoMapa* p, PuntoRuta& destino) override
    {
        auto it = transfers.find(p);
        if (it == transfers.end()) return false;
        destino = it->second;
        return true;
    }
    Bicho* GetBichoSobrePoligono(const PoligonoMapa* p) override
    {
        auto it = sobre.find(p);
        return it == sobre.end() ? nullptr : it->second;
    }
    bool IsPrimerByteLibre(const Bicho* b) override { return cerradas.count(b) != 0; }
    CLista<Bicho*>* GetMarcasEscala(PoligonoMapa* p) override
    {
        auto it = marcas.find(p);
        return it == marcas.end() ? nullptr : it->second;
    }
    bool LeeMarcaEscala(const Bicho* marca, Vector3D& posicion, uint8_t& lado, Bicho*& escala) override
    {
        auto it = datosMarcas.find(marca);
        if (it == datosMarcas.end()) return false;
        posicion = it->second.posicion;
        lado = it->second.lado;
        escala = it->second.escala;
        return true;
    }
    bool LeeEscala(const Bicho* e, EscalaRuta& datos) override
    {
        auto it = escalas.find(e);
        if (it == escalas.end()) return false;
        datos = it->second;
        return true;
    }
    bool LeePuerta(const Bicho* p, PuertaRuta& datos) override
    {
        auto it = puertas.find(p);
        if (it == puertas.end()) return false;
        datos = it->second;
        return true;
    }
    bool LeeBicho(const Bicho* b, BichoRuta& datos) override
    {
        if (!b) return false;
        datos = bicho;
        return true;
    }
    bool IsVallaEspecial(const Bicho* v) override { return especiales.count(v) != 0; }
    Bicho* GetEscalaActual(const Bicho*) override { return escalaActual; }

    struct Marca {
        Vector3D posicion;
        uint8_t lado = 0;
        Bicho* escala = nullptr;
    };
    std::map<const PoligonoMapa*, PuntoRuta> transfers;
    std::map<const PoligonoMapa*, Bicho*> sobre;
    std::map<const Bicho*, int> cerradas;
    std::map<PoligonoMapa*, CLista<Bicho*>*> marcas;
    std::map<const Bicho*, Marca> datosMarcas;
    std::map<const Bicho*, EscalaRuta> escalas;
    std::map<const Bicho*, PuertaRuta> puertas;
    std::map<const Bicho*, int> especiales;
    BichoRuta bicho;
    Bicho* escalaActual = nullptr;
};

}  // namespace prueba
