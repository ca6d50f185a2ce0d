#include "Juego/Escenarios/ListaEscenarios.h"

#include <cstring>
#include <string>

#include "EngineGrafico/Escena/GEGestorCargaBase.h"
#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Escena/GEGestorCargaDinamica.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "base/CompararTextos.h"
#include "data/Configuracion.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "platform/Plataforma.h"

ListaEscenarios::ListaEscenarios() { Inicializa(); }

ListaEscenarios::~ListaEscenarios() { Destruye(); }

void ListaEscenarios::Inicializa()
{
    escenarios.clear();
    mostrados.clear();
    ficherosDinamicos.clear();
    numEscenarios = numMostrados = 0;
    vidaVistas = VIDA_VISTAS_CORTA;
    refresco = 1;
}

void ListaEscenarios::TomaVidaVistas()
{
    vidaVistas = g_Configuracion != nullptr && g_Configuracion->cargaDinamicaEscenarios3D != 0 ? VIDA_VISTAS_LARGA
                                                                                               : VIDA_VISTAS_CORTA;
}

ListaGeometriasEscenario* ListaEscenarios::GetGeometrias() const
{
    if (geometrias != nullptr) return geometrias;
    return GetGeometriasMundoEnCurso();
}

std::unique_ptr<VistaEscenario> ListaEscenarios::CreaVista() const
{
    if (servicios.creaVista == nullptr) return nullptr;
    return std::unique_ptr<VistaEscenario>(servicios.creaVista(servicios.datos));
}

void ListaEscenarios::PonCargador(std::unique_ptr<GEGestorCargaBase> c)
{
    if (cargador) cargador->Libera();
    cargador = std::move(c);
}

const char* ListaEscenarios::GetFicheroDinamico(int32_t i) const
{
    return i >= 0 && size_t(i) < ficherosDinamicos.size() ? ficherosDinamicos[size_t(i)].data() : nullptr;
}

int32_t ListaEscenarios::Carga(const NodoDatos* primera, const NodoDatos* segunda, const char* carpetaDatos,
                               int32_t luz, const NodoDatos* especial)
{
    if (cargado) Libera();
    Inicializa();
    TomaVidaVistas();
    carpeta = carpetaDatos != nullptr ? carpetaDatos : "";
    modoLuz = luz;
    if (const uint8_t* c = GetColorizeMundoEnCurso()) std::memcpy(colorize, c, sizeof colorize);
    CreaFiltros();
    if (!cargador || !cargador->IsIniciado())
        CreaCargador(g_Configuracion == nullptr || !g_Configuracion->cargaDinamica);
    numEscenarios =
        (primera != nullptr ? primera->GetNumHijos() : 0) + (segunda != nullptr ? segunda->GetNumHijos() : 0);
    if (numEscenarios <= 0) {
        cargado = 1;
        Libera();
        return 1;
    }
    for (int32_t i = 0; i < numEscenarios; ++i) escenarios.push_back(std::make_unique<Escenario>());
    mostrados.assign(size_t(numEscenarios), EscenarioMostrado{});
    ficherosDinamicos.assign(size_t(numEscenarios), std::array<char, TAM_FICHERO_DINAMICO>{});
    int32_t contador = 0;
    LeeNombres(primera, contador);
    LeeNombres(segunda, contador);
    contador = 0;
    int32_t error = LeeEscenario(primera, contador, carpeta.c_str(), especial);
    if (!error) error = LeeEscenario(segunda, contador, carpeta.c_str(), especial);
    if (error) {
        cargado = 1;
        Libera();
        return 1;
    }
    EnlazaAdicionales();
    cargado = 1;
    return 0;
}

int32_t ListaEscenarios::LeeNombres(const NodoDatos* seccion, int32_t& contador)
{
    if (seccion == nullptr) return 0;
    for (int32_t j = 0; j < seccion->GetNumHijos() && contador < numEscenarios; ++j) {
        const NodoDatos* hijo = seccion->GetHijoIndice(j);
        if (hijo == nullptr) continue;
        Escenario& e = *escenarios[size_t(contador++)];
        char nombre[256] = {};
        hijo->GetCadena("NOMBRE", nombre, sizeof nombre, "Desconocido");
        e.Libera();
        e.Inicializa();
        e.lista = this;
        e.nombre = nombre;
        e.definido = 1;
    }
    return 0;
}

int32_t ListaEscenarios::LeeEscenario(const NodoDatos* seccion, int32_t& contador, const char* carpetaDatos,
                                      const NodoDatos* especial)
{
    if (seccion == nullptr) return 0;
    for (int32_t j = 0; j < seccion->GetNumHijos() && contador < numEscenarios; ++j) {
        const NodoDatos* hijo = seccion->GetHijoIndice(j);
        if (hijo == nullptr) continue;
        Escenario& e = *escenarios[size_t(contador)];
        const NodoDatos* esp = nullptr;
        for (int32_t k = 0; especial != nullptr && k < especial->GetNumHijos() && esp == nullptr; ++k) {
            const NodoDatos* s = especial->GetHijoIndice(k);
            char n[256] = {};
            if (s != nullptr && s->GetHijo("NOMBRE") != nullptr)
                s->GetCadena("NOMBRE", n, sizeof n, "");
            else
                continue;  // a special entry without a name matches nothing
            if (e.nombre == n) esp = s;
        }
        const int32_t error = e.Lee(*this, hijo, carpetaDatos, contador, esp);
        char fichero[260] = {};
        if (!error && e.modoLuz == Escenario::LUZ_NOCHE)
            hijo->GetCadena("CARGADINAMICA_NOCHE", fichero, sizeof fichero, "");
        if (!error && fichero[0] == '\0') hijo->GetCadena("CARGADINAMICA", fichero, sizeof fichero, "");
        std::array<char, TAM_FICHERO_DINAMICO>& guardado = ficherosDinamicos[size_t(contador)];
        guardado.fill('\0');
        // A name that leaves the data folder, or that the stored name (which a saved game registers
        // again) could only hold cut into another name, fails this entry only, as a file that does
        // not exist would: it registers nothing.
        const char* motivo = nullptr;
        if (fichero[0] != '\0' && !IsNombreDatosSeguro(fichero))
            motivo = "leaves the data folder";
        else if (std::strlen(fichero) > size_t(TAM_FICHERO_DINAMICO - 1))
            motivo = "is longer than 15 characters";
        if (motivo != nullptr) {
            plataforma::SalidaDepuracion(
                ("Scenario \"" + e.nombre + "\": the dynamic-load file \"" + fichero + "\" " + motivo + "\n").c_str());
            fichero[0] = '\0';
        }
        if (fichero[0] != '\0') {
            std::strncpy(guardado.data(), fichero, TAM_FICHERO_DINAMICO - 1);
            // The loader makes the full path itself from the data folder.
            const std::string ruta = carpeta + fichero;
            if (cargador) cargador->RegistraFichero(contador, ruta.c_str(), modoLuz != 0 ? &FiltroMision : nullptr);
        }
        ++contador;
        if (error) return error;
    }
    return 0;
}

void ListaEscenarios::RegistraFichero(int32_t i)
{
    const char* f = GetFicheroDinamico(i);
    if (f == nullptr || f[0] == '\0' || !cargador || !IsNombreDatosSeguro(f)) return;
    const std::string ruta = carpeta + f;
    cargador->RegistraFichero(i, ruta.c_str(), modoLuz != 0 ? &FiltroMision : nullptr);
}

bool ListaEscenarios::CreaCargador(bool directo)
{
    if (cargador) cargador->Libera();
    cargador.reset();
    if (directo) {
        cargador = std::make_unique<GEGestorCargaNulo>();
        return true;
    }
    auto dinamico = std::make_unique<GEGestorCargaDinamica>();
    dinamico->Inicia(GEGestorCargaDinamica::CAPACIDAD_MUNDO);
    dinamico->SetAvisoCambio(&avisoBloques);
    cargador = std::move(dinamico);
    return cargador->IsIniciado();
}

void ListaEscenarios::AvisoBloques::RefrescaBloque(int32_t escenario, int32_t filaVista, int32_t, int32_t columna,
                                                   int32_t fila)
{
    const Escenario* e = lista.GetEscenario(escenario);
    GEEscenario3D* grafico = e && e->vista ? e->vista->GetGrafico() : nullptr;
    if (grafico) grafico->AvisaCambioBloque(escenario, filaVista, columna, fila);
}

void ListaEscenarios::EnlazaAdicionales()
{
    for (auto& e : escenarios) {
        if (!e->vista) continue;
        for (EscenarioAdicional& a : e->adicionales) {
            Escenario* otro = GetEscenario(a.escenario);
            if (otro != nullptr && otro->vista) e->vista->AnadeAdicional(otro->vista.get(), a.visibilidad.get());
        }
    }
}

void ListaEscenarios::Libera()
{
    if (!cargado) return;
    if (cargador) cargador->Libera();
    cargador.reset();
    FiltroMision.Libera();
    FiltroOscuro.Libera();
    FiltroMisionOscuro.Libera();
    while (!escenarios.empty()) escenarios.pop_back();
    carpeta.clear();
    ficherosDinamicos.clear();
    mostrados.clear();
    bichosFijos.clear();
    numEscenarios = numMostrados = 0;
    cargado = 0;
}

void ListaEscenarios::Destruye()
{
    Libera();
    bichosFijos.clear();
    if (cargador) cargador->Libera();
    cargador.reset();
}

int32_t ListaEscenarios::BuscaIndice(const char* nombre) const
{
    if (nombre == nullptr) return -1;
    for (size_t i = 0; i < escenarios.size(); ++i)
        if (escenarios[i]->definido && IgualesSinMayusculas(escenarios[i]->nombre.c_str(), nombre)) return int32_t(i);
    return -1;
}

Escenario* ListaEscenarios::BuscaEscenario(const char* nombre) const { return GetEscenario(BuscaIndice(nombre)); }

Escenario* ListaEscenarios::GetEscenario(int32_t i) const
{
    return i >= 0 && i < int32_t(escenarios.size()) ? escenarios[size_t(i)].get() : nullptr;
}

int32_t ListaEscenarios::GetEscenarioBuceo(int32_t fila) const
{
    const Escenario* e = GetEscenario(fila);
    return e != nullptr ? e->destinoBuceo : -1;
}

int32_t ListaEscenarios::GetEscenarioSalidaBuceo(int32_t fila) const
{
    const Escenario* e = GetEscenario(fila);
    return e != nullptr ? e->destinoSalidaBuceo : -1;
}

int32_t ListaEscenarios::GetNumZonasBuceo(int32_t fila) const
{
    const Escenario* e = GetEscenario(fila);
    return e != nullptr ? int32_t(e->zonasBuceo.size()) : 0;
}

int32_t ListaEscenarios::GetZonaBuceo(int32_t fila, int32_t j) const
{
    const Escenario* e = GetEscenario(fila);
    if (e == nullptr) return -1;
    return j >= 0 && j < int32_t(e->zonasBuceo.size()) ? e->zonasBuceo[size_t(j)].zona : 0;
}

int32_t ListaEscenarios::GetDestinoZonaBuceo(int32_t fila, int32_t j) const
{
    const Escenario* e = GetEscenario(fila);
    if (e == nullptr || j < 0 || j >= int32_t(e->zonasBuceo.size())) return 0;
    return e->zonasBuceo[size_t(j)].destino;
}

void ListaEscenarios::ActivaVariante(int32_t fila, int32_t id)
{
    if (cargador) cargador->ActivaSustitucion(fila, id);
    Escenario* e = GetEscenario(fila);
    if (e == nullptr) return;
    if (e->vista) {
        e->vista->CargaAgua(!e->IsSustitucionNeutraAgua(id));
        e->PasaVelocidadesAgua();
    }
    e->AnotaSustitucion(id);
}

void ListaEscenarios::RegistraBichoFijo(Bicho* bicho)
{
    if (bicho == nullptr) return;
    for (const BichoFijo& f : bichosFijos)
        if (f.bicho == bicho) return;
    bichosFijos.push_back({bicho, -1, -1});
}

void ListaEscenarios::RefrescaVidaVistas(int32_t direccion)
{
    if (!direccion) TomaVidaVistas();
}

int32_t ListaEscenarios::GrabaCargaFicheros(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t hay = ficherosDinamicos.empty() ? 0u : 1u;
    if (GrabaCargaValor(direccion, &hay, flujo) != 0) return 1;
    if (hay) {
        if (!direccion) ficherosDinamicos.assign(size_t(std::max(numEscenarios, 0)), {});
        for (auto& f : ficherosDinamicos) {
            if (GrabaCargaBytes(flujo, direccion, f.data(), TAM_FICHERO_DINAMICO) != 0) return 1;
            if (!direccion) f[TAM_FICHERO_DINAMICO - 1] = '\0';
        }
    }
    if (!direccion) {
        CreaCargador(g_Configuracion == nullptr || !g_Configuracion->cargaDinamica);
        CreaFiltros();
        for (int32_t i = 0; i < int32_t(ficherosDinamicos.size()); ++i) RegistraFichero(i);
    }
    return 0;
}

void ListaEscenarios::PostCarga(int32_t direccion)
{
    if (direccion) return;
    EnlazaAdicionales();
    ListaGeometriasEscenario* gs = GetGeometrias();
    for (size_t i = 0; i < escenarios.size(); ++i) {
        GeometriaEscenario* g = gs != nullptr ? gs->GetGeometria(int32_t(i)) : nullptr;
        if (g == nullptr) continue;
        g->MarcaTramosPared(escenarios[i]->paredesSolidasFinalMundo != 0, escenarios[i]->paredesSolidasGolpeables != 0);
        g->NumeraCadenasPared();
    }
    mostrados.assign(size_t(std::max(numEscenarios, 0)), EscenarioMostrado{});
}
