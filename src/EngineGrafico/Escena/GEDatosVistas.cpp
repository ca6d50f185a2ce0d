#include "EngineGrafico/Escena/GEDatosVistas.h"

#include "EngineGrafico/Escena/VistasEscenario.h"
#include "data/Fichero.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

bool Busca(Fichero& f, uint32_t offset, int64_t tamano)
{
    return offset <= tamano && f.Busca(int32_t(offset), BUSCA_INICIO) == 0;
}

}  // namespace

void GEDatosVistas::Libera()
{
    escenario = nullptr;
    entradas.clear();
    apagadas.clear();
    vistaCargada.clear();
    activas.clear();
}

bool GEDatosVistas::LeeLista(Fichero& f, int64_t tamano, std::vector<uint32_t>& ids)
{
    uint8_t b[4];
    if (f.Lee(b, 4) != 4) return false;
    const uint32_t n = U32(b);
    if (int64_t(n) * 4 > tamano - f.Posicion()) return false;
    std::vector<uint8_t> bytes(size_t(n) * 4);
    if (n > 0 && f.Lee(bytes.data(), int32_t(bytes.size())) != int32_t(bytes.size())) return false;
    ids.resize(n);
    for (uint32_t i = 0; i < n; ++i) ids[i] = U32(bytes.data() + 4 * size_t(i));
    return true;
}

int32_t GEDatosVistas::Lee(Fichero* flujo, VistasEscenario* e)
{
    Libera();
    if (flujo == nullptr) return SIN_FLUJO;
    if (e == nullptr) return SIN_ESCENARIO;
    Fichero& f = *flujo;
    const int64_t tamano = f.Tamano();
    uint8_t cabeza[8];
    if (f.Busca(0, BUSCA_INICIO) != 0 || f.Lee(cabeza, 8) != 8) return CABECERA_INVALIDA;
    if (std::memcmp(cabeza, "FDES", 4) != 0 || std::memcmp(cabeza + 4, "0100", 4) != 0) return CABECERA_INVALIDA;
    uint8_t c[32];
    if (f.Lee(c, 32) != 32) return CABECERA_CORTA;
    const uint32_t offsetEntradas = U32(c + 4), offsetActivas = U32(c + 12), offsetApagadas = U32(c + 16);
    const uint32_t v = U32(c + 20), numEntradas = U32(c + 28);
    // Every view needs a default-off count, every entry its name and four counts per view.
    if (int64_t(v) * 4 > tamano || int64_t(numEntradas) * (32 + 16 * int64_t(v)) > tamano) return CABECERA_INVALIDA;
    entradas.resize(numEntradas);
    apagadas.resize(v);
    vistaCargada.assign(v, 0);

    int32_t error = LEIDO;
    if (!Busca(f, offsetEntradas, tamano)) error = BUSQUEDA_FALLIDA;
    for (Entrada& en : entradas) {
        if (error != LEIDO) break;
        en.vistas.resize(v);
        uint8_t nombre[32];
        if (f.Lee(nombre, 32) != 32) {
            error = NOMBRE_CORTO;
            break;
        }
        std::memcpy(en.nombre, nombre, 32);
        en.nombre[32] = 0;
        for (RegistroVista& r : en.vistas) {
            if (!LeeLista(f, tamano, r.listas[0].ids) || !LeeLista(f, tamano, r.listas[1].ids)) {
                error = LISTA_ELEMENTOS_CORTA;
                break;
            }
            if (!LeeLista(f, tamano, r.listas[2].ids) || !LeeLista(f, tamano, r.listas[3].ids)) {
                error = LISTA_PIEZAS_CORTA;
                break;
            }
        }
    }
    std::vector<uint32_t> iniciales;
    if (error == LEIDO && !Busca(f, offsetActivas, tamano)) error = BUSQUEDA_FALLIDA;
    if (error == LEIDO && !LeeLista(f, tamano, iniciales)) error = ACTIVAS_CORTA;
    if (error == LEIDO && !Busca(f, offsetApagadas, tamano)) error = BUSQUEDA_FALLIDA;
    for (uint32_t i = 0; i < v && error == LEIDO; ++i)
        if (!LeeLista(f, tamano, apagadas[i])) error = APAGADAS_CORTA;
    if (error != LEIDO) {
        Libera();
        return error;
    }
    // The active set holds each entry once; indices that name no entry are left out.
    for (uint32_t i : iniciales)
        if (i < numEntradas && std::find(activas.begin(), activas.end(), i) == activas.end()) activas.push_back(i);
    escenario = e;
    return LEIDO;
}

int32_t GEDatosVistas::BuscaPorNombre(const char* nombre) const
{
    if (escenario == nullptr || nombre == nullptr) return -1;
    for (size_t i = 0; i < entradas.size(); ++i) {
        bool iguales = true;
        for (int k = 0; k < 32 && iguales; ++k) {
            const int a = std::toupper(static_cast<unsigned char>(entradas[i].nombre[k]));
            const int b = std::toupper(static_cast<unsigned char>(nombre[k]));
            iguales = a == b;
            if (a == 0) break;
        }
        if (iguales) return int32_t(i);
    }
    return -1;
}

bool GEDatosVistas::VistaLista(int32_t vista) const
{
    const GEVistaFondo* v = escenario != nullptr ? escenario->GetVista(vista) : nullptr;
    return v != nullptr && !v->especial && IsVistaCargada(vista);
}

bool GEDatosVistas::ActivaEntrada(int32_t entrada)
{
    if (escenario == nullptr || entrada < 0 || entrada >= GetNumEntradas()) return false;
    if (std::find(activas.begin(), activas.end(), uint32_t(entrada)) != activas.end()) return true;
    activas.push_back(uint32_t(entrada));
    if (escenario->tipo != VistasEscenario::TIPO_VISTAS) return true;
    for (int32_t v = 0; v < escenario->GetNumVistas(); ++v)
        if (VistaLista(v) && !AplicaEntrada(entrada, v)) return false;
    return true;
}

bool GEDatosVistas::DesactivaEntrada(int32_t entrada)
{
    const auto it = std::find(activas.begin(), activas.end(), uint32_t(entrada));
    if (escenario == nullptr || it == activas.end()) return false;
    *it = activas.back();
    activas.pop_back();
    if (escenario->tipo != VistasEscenario::TIPO_VISTAS) return true;
    // Views that are not loaded yet get the set when they load.
    for (int32_t v = 0; v < escenario->GetNumVistas(); ++v)
        if (VistaLista(v) && !AplicaVista(v)) return false;
    return true;
}

bool GEDatosVistas::CambiaPieza(int32_t vista, uint32_t pieza, bool encendida)
{
    GEVistaFondo* v = escenario->GetVista(vista);
    GEGrupoMascaras* g = v != nullptr ? v->GetGrupo(int32_t(pieza >> 16)) : nullptr;
    return pieza != PIEZA_INVALIDA && g != nullptr && g->SetHabilitada(int32_t(pieza & 0xFFFF), encendida);
}

bool GEDatosVistas::AplicaVista(int32_t vista)
{
    if (escenario == nullptr) return false;
    if (escenario->tipo != VistasEscenario::TIPO_VISTAS) return true;
    if (!VistaLista(vista)) return false;
    GEVistaFondo* v = escenario->GetVista(vista);
    for (int32_t g = 0; g < v->numGrupos; ++g)
        for (int32_t k = 0; k < v->grupos[g].GetNumMascaras(); ++k) v->grupos[g].SetHabilitada(k, true);
    if (vista < GetNumVistas())
        for (uint32_t pieza : apagadas[size_t(vista)])
            if (!CambiaPieza(vista, pieza, false)) return false;
    if (!escenario->bloques.QuitaMarcadosDeVista(vista)) return false;
    for (uint32_t e : activas)
        if (!AplicaEntrada(int32_t(e), vista)) return false;
    return true;
}

bool GEDatosVistas::AplicaEntrada(int32_t entrada, int32_t vista)
{
    if (escenario == nullptr || entrada < 0 || entrada >= GetNumEntradas()) return false;
    const Entrada& e = entradas[size_t(entrada)];
    if (vista < 0 || vista >= int32_t(e.vistas.size())) return true;
    const RegistroVista& r = e.vistas[size_t(vista)];
    GEBloquesVista& b = escenario->bloques;
    for (uint32_t id : r.listas[0].ids)
        if (!b.QuitaDeVista(id, vista)) return false;
    for (uint32_t id : r.listas[1].ids)
        if (!b.AnadeAVista(id, vista, 1)) return false;
    for (uint32_t pieza : r.listas[2].ids)
        if (!CambiaPieza(vista, pieza, false)) return false;
    for (uint32_t pieza : r.listas[3].ids)
        if (!CambiaPieza(vista, pieza, true)) return false;
    return true;
}

void GEDatosVistas::TraduceVista(int32_t vista, const std::vector<int32_t>& indices)
{
    if (vista < 0 || vista >= GetNumVistas() || vistaCargada[size_t(vista)] != 0) return;
    auto traduce = [&](std::vector<uint32_t>& ids) {
        for (uint32_t& id : ids) id = id < indices.size() && indices[id] >= 0 ? uint32_t(indices[id]) : PIEZA_INVALIDA;
    };
    for (Entrada& e : entradas) {
        traduce(e.vistas[size_t(vista)].listas[2].ids);
        traduce(e.vistas[size_t(vista)].listas[3].ids);
    }
    traduce(apagadas[size_t(vista)]);
    vistaCargada[size_t(vista)] = 1;
}
