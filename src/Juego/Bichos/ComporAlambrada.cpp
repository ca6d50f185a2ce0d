#include "Juego/Bichos/ComporAlambrada.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/SectoresMundoEnCurso.h"
#include "Juego/Bichos/VallasMundoEnCurso.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The collision kinds that break the wire: buildings, explosions and vehicles, never pedestrians.
constexpr int32_t COLISION_ROMPE_ALAMBRADA = COLISION_VEHICULO;

// The point of a vector key and the floor polygon containing its (x, y); false when the key or
// the polygon is missing.
bool PuntoConPoligono(const NodoDatos& nodo, const char* clave, const GeometriaEscenario* g, Vector3D& punto,
                      PoligonoMapa*& poligono)
{
    if (nodo.GetHijo(clave) == nullptr) return false;
    float v[3] = {};
    nodo.GetVector3(clave, v, 0.0f, 0.0f, 0.0f);
    punto = {v[0], v[1], v[2]};
    poligono = g != nullptr ? g->GetPoligonoEnPunto(punto.x, punto.y) : nullptr;
    return poligono != nullptr;
}

}  // namespace

ComporAlambrada* GetComporAlambrada(const Bicho* bicho)
{
    if (bicho == nullptr || bicho->GetTipoCompor() != TIPO_COMPOR_ALAMBRADA) return nullptr;
    return dynamic_cast<ComporAlambrada*>(bicho->GetCompor());
}

void ComporAlambrada::LimpiaCampos() { datos = DatosAlambrada{}; }

uint8_t ComporAlambrada::Libera()
{
    datos.nombres.clear();
    datos.esperas.clear();
    datos.numEsperas = 0;
    return Compor::Libera();
}

int32_t ComporAlambrada::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    Libera();
    if (Compor::Inicializa(nodo) != 0 || nodo == nullptr) {
        Libera();
        return 1;
    }
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(nodo->GetInt("ESC", 0));
    int32_t resultado = 0;
    if (!PuntoConPoligono(*nodo, "POSA", g, datos.posA, datos.poligonoA) ||
        !PuntoConPoligono(*nodo, "POSB", g, datos.posB, datos.poligonoB))
        resultado = 1;
    if (const NodoDatos* lista = nodo->GetHijo("POSESPERA"); lista != nullptr) {
        const int32_t n = lista->GetNumHijos();
        if (n > MAX_ESPERAS_ALAMBRADA) {
            resultado = 1;
        } else {
            // Kept in reverse order; the resolved positions come back in the data's order.
            for (int32_t i = n - 1; i >= 0; --i) {
                const NodoDatos* hijo = lista->GetHijoIndice(i);
                if (hijo == nullptr) continue;
                NombreEsperaAlambrada nombre;
                hijo->ValorCadena(nombre.texto, TAM_NOMBRE_ESPERA_ALAMBRADA);
                nombre.texto[TAM_NOMBRE_ESPERA_ALAMBRADA - 1] = '\0';
                datos.nombres.push_back(nombre);
            }
            datos.numEsperas = static_cast<int32_t>(datos.nombres.size());
        }
    }
    if (resultado != 0) Libera();
    return resultado;
}

int32_t ComporAlambrada::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    PonFlagsSectorMundo(dueno->GetPoligono(), POLIGONO_ALAMBRADA);
    PublicaTipo();
    dueno->PonEstado(PALABRA_COMPOR_2, MASCARA_B_ALAMBRADA);
    dueno->PonEstado(PALABRA_COMPOR_1, MASCARA_A_CORTABLE);
    return 0;
}

void ComporAlambrada::PostActualiza()
{
    if (dueno == nullptr) return;
    dueno->ActualizaZonaSeleccion();
    datos.esperas.clear();
    for (auto it = datos.nombres.rbegin(); it != datos.nombres.rend(); ++it)
        datos.esperas.push_back(BuscaPosicionNombradaMundo(it->texto));
}

void ComporAlambrada::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_CHOQUE: {
        const auto* otro = static_cast<const Bicho*>(parametro);
        if (otro != nullptr && otro->GetTipoColision() >= 0 && otro->GetTipoColision() <= COLISION_ROMPE_ALAMBRADA)
            Rompe();
        return;
    }
    case EVENTO_CORTA: Rompe(); return;
    case EVENTO_TOCADA: datos.tocada = IsTocada(parametro) ? 1 : 0; return;
    default: return;
    }
}

void ComporAlambrada::Rompe()
{
    if (datos.rota != 0) return;
    datos.rota = 1;
    PoligonoMapa* suelo = dueno != nullptr ? dueno->GetPoligono() : nullptr;
    if (suelo == nullptr || (suelo->flags & POLIGONO_ALAMBRADA) == 0) return;
    QuitaFlagsSectorMundo(suelo, POLIGONO_ALAMBRADA);
    if (ObjetoMundo* o = dueno->GetObjetoMundo()) {
        o->SetAnimacion("ROTA", 0);
        o->SetCapa(1);
    }
    dueno->QuitaEstado(PALABRA_COMPOR_1, MASCARA_A_CORTABLE);
}

int32_t ComporAlambrada::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    DatosAlambrada& a = datos;
    if (GrabaCargaValor(d, &a.numEsperas, f) != 0 || GrabaCargaValor(d, &a.tocada, f) != 0 ||
        GrabaCargaValor(d, &a.rota, f) != 0)
        return 1;
    // Flags other than 0 or 1, a count out of range, or one whose names cannot all be in what is
    // left, are refused before anything is made.
    if (a.tocada > 1 || a.rota > 1 || a.numEsperas < 0 || a.numEsperas > MAX_ESPERAS_ALAMBRADA ||
        (d == CARGA && static_cast<uint64_t>(a.numEsperas) * TAM_NOMBRE_ESPERA_ALAMBRADA > f->GetRestantes()))
        return 1;
    if (GrabaCargaPosMundo(d, &a.posA, &a.poligonoA, f) != 0 || GrabaCargaPosMundo(d, &a.posB, &a.poligonoB, f) != 0)
        return 1;
    const size_t n = static_cast<size_t>(a.numEsperas);
    uint32_t hay = a.esperas.size() == n && n != 0 ? 1 : 0;
    if (GrabaCargaValor(d, &hay, f) != 0) return 1;
    if (hay != 0) {
        if (d == CARGA) a.esperas.assign(n, nullptr);
        for (PosicionNombrada*& p : a.esperas)
            if (GrabaCargaObjetoPorNombre(d, &p, f) != 0) return 1;
    }
    hay = a.nombres.size() == n && n != 0 ? 1 : 0;
    if (GrabaCargaValor(d, &hay, f) != 0) return 1;
    if (hay != 0) {
        if (d == CARGA) a.nombres.assign(n, NombreEsperaAlambrada{});
        for (NombreEsperaAlambrada& nombre : a.nombres) {
            if (GrabaCargaBytes(f, d, nombre.texto, TAM_NOMBRE_ESPERA_ALAMBRADA) != 0) return 1;
            nombre.texto[TAM_NOMBRE_ESPERA_ALAMBRADA - 1] = '\0';
        }
    }
    return 0;
}
