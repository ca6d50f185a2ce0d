// What a scenario does with its view: set-up, the 3D background and its blocks, the view-data
// elements, the scenarios seen through it, and the dynamic state a saved game keeps.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "EngineGrafico/Escena/GEGestorCargaBase.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "base/CompararTextos.h"
#include "data/Configuracion.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

enum : int32_t { ACTIVAR = 0, DESACTIVAR = 1, SIN_ZBUFFER = 2 };

constexpr int32_t kMaxMarcasGuardadas = 1 << 20;

bool IsAguaCorriente(uint8_t tipo)
{
    return tipo == TERRENO_AGUA || tipo == TERRENO_ORILLA || tipo == TERRENO_SUBMARINO;
}

int32_t GrabaCargaColaNombres(int32_t direccion, std::vector<std::string>& cola, FlujoGrabaCarga* flujo)
{
    int32_t n = int32_t(cola.size());
    if (GrabaCargaValor(direccion, &n, flujo) != 0) return 1;
    if (!direccion && (n < 0 || n > kMaxMarcasGuardadas)) return 1;
    if (!direccion) cola.clear();
    for (int32_t i = 0; i < n; ++i) {
        char nombre[32] = {};
        if (direccion) std::strncpy(nombre, cola[size_t(i)].c_str(), 31);
        if (GrabaCargaNombre(direccion, nombre, flujo) != 0) return 1;
        if (!direccion) cola.emplace_back(nombre);
    }
    return 0;
}

}  // namespace

int32_t Escenario::PreparaVista(bool leyendo)
{
    vista = lista != nullptr ? lista->CreaVista() : nullptr;
    if (!vista) return 1;
    int32_t r;
    if (tipo == TIPO_3D) {
        r = vista->Carga3D(indice, 5);
    } else {
        const bool mascaras = g_Configuracion == nullptr || !g_Configuracion->cargaDinamicaMasksVol;
        r = vista->Carga((carpeta + ficheroImagen).c_str(), indice, ficheroAgua.c_str(), paletaNocheAgua.c_str(),
                         superBitmaps.c_str(), lista->GetCargador(), mascaras);
    }
    if (r != 0) {
        vista.reset();
        return 1;
    }
    vista->SetModoLuz(modoLuz);
    const GEFiltroColor* filtro = modoLuz != LUZ_NORMAL ? &FiltroMision : nullptr;
    vista->SetFiltroColor(filtro, tipo == TIPO_2D && modoLuz != LUZ_NORMAL && filtroEnAgua);
    if (tipo == TIPO_3D) {
        fondoCargado = 0;
        if (leyendo) puedeDescargar = 1;
    } else if (leyendo) {
        fondoCargado = 1;
        puedeDescargar = 0;
    }
    return 0;
}

int32_t Escenario::CargaVista()
{
    if (tipo != TIPO_3D || !vista) return -1;
    const int32_t r = vista->CargaFondo3D((carpeta + ficheroImagen).c_str());
    if (r != 0) return r;
    fondoCargado = 1;
    AplicaBloquesPendientes();
    return 0;
}

int32_t Escenario::CargaVistaSiFalta()
{
    if (tipo != TIPO_3D || !vista) return -1;
    return fondoCargado ? 0 : CargaVista();
}

int32_t Escenario::LiberaVista()
{
    if (tipo != TIPO_3D || !vista) return -1;
    vista->LiberaFondo3D();
    fondoCargado = 0;
    return 0;
}

void Escenario::CambiaBloque(const char* nombre, int32_t operacion)
{
    if (tipo != TIPO_3D || !vista || !vista->IsFondo3D() || nombre == nullptr) return;
    if (!vista->IsTablaBloquesCargada()) {
        std::vector<std::string>& cola = operacion == ACTIVAR      ? colaActivar
                                         : operacion == DESACTIVAR ? colaDesactivar
                                                                   : colaSinZBuffer;
        cola.emplace_back(nombre, LongitudTextoHasta(nombre, 31));
        return;
    }
    const int32_t b = vista->BuscaBloque(nombre);
    if (b < 0 || b >= MAX_BLOQUES_FONDO) return;  // the masks hold 64 blocks
    const uint64_t bit = uint64_t(1) << b;
    if (operacion == ACTIVAR)
        bloquesActivos |= bit;
    else if (operacion == DESACTIVAR)
        bloquesActivos &= ~bit;
    else
        bloquesSinZBuffer |= bit;
    vista->SetMascarasBloques(bloquesActivos, bloquesSinZBuffer);
    vista->InvalidaVistas();
}

void Escenario::ActivaBloque(const char* nombre) { CambiaBloque(nombre, ACTIVAR); }
void Escenario::DesactivaBloque(const char* nombre) { CambiaBloque(nombre, DESACTIVAR); }
void Escenario::QuitaZBufferBloque(const char* nombre) { CambiaBloque(nombre, SIN_ZBUFFER); }

void Escenario::AplicaBloquesPendientes()
{
    if (!vista || !vista->IsTablaBloquesCargada()) return;
    auto aplica = [this](std::vector<std::string>& cola, int32_t operacion) {
        for (const std::string& n : cola) {
            const int32_t b = vista->BuscaBloque(n.c_str());
            if (b < 0 || b >= MAX_BLOQUES_FONDO) continue;
            const uint64_t bit = uint64_t(1) << b;
            if (operacion == ACTIVAR)
                bloquesActivos |= bit;
            else if (operacion == DESACTIVAR)
                bloquesActivos &= ~bit;
            else
                bloquesSinZBuffer |= bit;
        }
        cola.clear();
    };
    aplica(colaActivar, ACTIVAR);
    aplica(colaDesactivar, DESACTIVAR);
    aplica(colaSinZBuffer, SIN_ZBUFFER);
    vista->SetMascarasBloques(bloquesActivos, bloquesSinZBuffer);
}

void Escenario::LiberaBloquesPendientes()
{
    colaActivar.clear();
    colaDesactivar.clear();
    colaSinZBuffer.clear();
}

int32_t Escenario::GetIndiceGrafico(const char* n) const
{
    return vista && n != nullptr ? vista->BuscaElemento(n) : -1;
}

int32_t Escenario::CambiaGrafico(int32_t i, bool activo)
{
    if (!vista || i == -1) return 0;
    const auto it = std::find(graficosActivos.begin(), graficosActivos.end(), i);
    if (activo && it == graficosActivos.end()) {
        vista->AnadeInteresado(i);
        graficosActivos.push_back(i);
    } else if (!activo && it != graficosActivos.end()) {
        vista->QuitaInteresado(i);
        graficosActivos.erase(it);
    }
    return 0;
}

int32_t Escenario::LeeAdicional(const NodoDatos& entrada, int32_t, ListaEscenarios& l)
{
    EscenarioAdicional a;
    a.visibilidad = std::make_unique<VisibilidadAdicional>();
    char n[260] = {};
    entrada.GetCadena("ESCENARIO", n, sizeof n, "");
    if (n[0] != '\0') a.escenario = l.BuscaIndice(n);
    a.visibilidad->Lee(entrada);
    adicionales.push_back(std::move(a));
    return 0;
}

void Escenario::PasaVelocidadesAgua()
{
    if (!vista) return;
    for (const VelocidadAgua& v : velocidadesAgua) vista->SetEstadoAnimFondo(v.vista, v.malla.c_str(), v.velocidad);
}

bool Escenario::AnotaSustitucion(int32_t id)
{
    if (numSustituciones >= MAX_SUSTITUCIONES_ESCENARIO) return false;
    sustituciones[numSustituciones++] = id;
    return true;
}

bool Escenario::IsSustitucionNeutraAgua(int32_t id) const
{
    return std::find(sustitucionesNeutrasAgua.begin(), sustitucionesNeutrasAgua.end(), id) !=
           sustitucionesNeutrasAgua.end();
}

int32_t ContornoVista::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return GrabaCargaPuntos(direccion, puntos, flujo);
}

int32_t Escenario::GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t error = GrabaCargaColaNombres(direccion, colaActivar, flujo);
    if (!error) error = GrabaCargaColaNombres(direccion, colaDesactivar, flujo);
    int32_t errorVista = 0;
    if (!direccion) {
        errorVista = PreparaVista(false);
        PasaVelocidadesAgua();
        if (vista) {
            vista->SetColorFondo(colorFondo);
            for (int32_t g : graficosActivos) vista->AnadeInteresado(g);
        }
        for (EscenarioResonante& r : resonantes) r.nombre.clear();
    }
    if (vista && !error) {
        int32_t n = vista->GetNumMarcas();
        if (GrabaCargaValor(direccion, &n, flujo) != 0 || (!direccion && (n < 0 || n > kMaxMarcasGuardadas))) error = 1;
        for (int32_t i = 0; i < n && !error; ++i) {
            MarcaFondo m = direccion ? vista->GetMarca(i) : MarcaFondo{};
            for (float& f : m.posicion) error |= GrabaCargaValor(direccion, &f, flujo);
            for (int32_t& v : m.valores) error |= GrabaCargaValor(direccion, &v, flujo);
            if (!direccion && !error) vista->AnadeMarca(m);
        }
    }
    if (GeometriaEscenario* g = GetGeometria()) {
        for (uint32_t i = 0; i < g->numPoligonos; ++i) {
            PoligonoMapa& p = g->poligonos[i];
            if (!IsAguaCorriente(p.tipoTerreno)) continue;
            uint8_t bytes[2] = {};
            if (direccion) {
                // The direction in 256 steps to the turn and the strength x 16, taken from the
                // packed current itself: the vector's sine and cosine would round 180 degrees to a
                // step beside it.
                const int32_t fuerza = p.corriente >> 6;
                bytes[0] = fuerza != 0 ? uint8_t((p.corriente & 63) * 4) : 0;
                bytes[1] = uint8_t(fuerza * 16);
            }
            if (GrabaCargaBytes(flujo, direccion, bytes, 2) != 0) {
                error = 1;
                continue;
            }
            if (!direccion) p.SetCorriente(bytes[1] >> 4, int32_t(uint32_t(bytes[0]) << 24));
        }
    }
    if (!error) {
        uint32_t hay = clima ? 1u : 0u;
        error = GrabaCargaValor(direccion, &hay, flujo);
        if (!error && hay) {
            if (!direccion) {
                const ServiciosEscenarios* s = lista != nullptr ? &lista->GetServicios() : nullptr;
                clima.reset(s != nullptr && s->creaClima != nullptr ? s->creaClima(s->datos) : nullptr);
            }
            error = clima ? clima->GrabaCargaEstado(direccion, flujo) : 1;
        } else if (!error && !direccion) {
            clima.reset();
        }
    }
    if (!direccion && clima && vista) {
        if (g_Configuracion != nullptr && g_Configuracion->efectosAtmosfericos)
            clima->Activa();
        else
            clima->Para();
        vista->SetClima(clima.get());
    }
    if (vista) vista->SetDeformableAgua(deformableAgua != 0);
    if (!direccion) {
        if (GeometriaEscenario* g = GetGeometria())
            for (auto& l : lineasRoce) g->rejilla.AnadeLinea(l.get(), l->a, l->b);
        GEGestorCargaBase* cargador = lista != nullptr ? lista->GetCargador() : nullptr;
        for (int32_t i = 0; i < numSustituciones && i < MAX_SUSTITUCIONES_ESCENARIO; ++i) {
            if (cargador != nullptr) cargador->ActivaSustitucion(indice, sustituciones[i]);
            if (vista) vista->CargaAgua(!IsSustitucionNeutraAgua(sustituciones[i]));
            PasaVelocidadesAgua();
        }
    }
    return error || errorVista ? 1 : 0;
}
