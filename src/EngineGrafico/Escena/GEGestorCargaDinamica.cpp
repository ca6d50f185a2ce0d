#include "EngineGrafico/Escena/GEGestorCargaDinamica.h"

#include "EngineGrafico/Raster/BloqueFondo.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"
#include "data/Fichero.h"
#include "data/SistemaFicheros.h"

#include <algorithm>
#include <new>

int32_t GEHiloCarga::Cuerpo() { return gestor.BucleTrabajo(*this); }

void GEHiloCarga::Despierta() { gestor.DespiertaTrabajo(); }

GEGestorCargaDinamica::GEGestorCargaDinamica() : hilo(*this) {}

GEGestorCargaDinamica::~GEGestorCargaDinamica()
{
    Libera();
    hilo.Para();
    consumidores.clear();
    ficheros.clear();
}

bool GEGestorCargaDinamica::Inicia(int32_t capacidad_)
{
    Libera();
    if (capacidad_ <= 0) return false;
    iniciado = true;
    {
        std::lock_guard<std::mutex> bloqueo(mutexAnillo);
        try {
            anillo.assign(size_t(capacidad_), Peticion{});
        } catch (const std::bad_alloc&) {
            anillo.clear();
        }
        capacidad = int32_t(anillo.size());
        pendientes = escritura = 0;
        enCurso = Peticion{};
    }
    if (capacidad == 0 || !hilo.Arranca(this, false, PRIORIDAD_TRABAJO)) {
        Libera();
        return false;
    }
    return true;
}

void GEGestorCargaDinamica::Libera()
{
    if (!iniciado) return;
    // The worker ends between two requests, holding no lock.
    hilo.Para();
    {
        std::lock_guard<std::mutex> bloqueo(mutexAnillo);
        anillo.clear();
        capacidad = pendientes = escritura = 0;
        enCurso = Peticion{};
    }
    ficheros.clear();
    consumidores.clear();
    GEGestorCargaBase::Libera();
}

bool GEGestorCargaDinamica::RegistraFichero(int32_t clave, const char* ruta, const GEFiltroColor* filtro)
{
    auto registro = std::make_unique<FicheroCargaDinamica>();
    if (!AbreFichero(clave, ruta, filtro, *registro)) return false;
    return AnadeFichero(std::move(registro));
}

bool GEGestorCargaDinamica::AbreFichero(int32_t clave, const char* ruta, const GEFiltroColor* filtro,
                                        FicheroCargaDinamica& registro)
{
    registro.clave = clave;
    if (!IsRutaDatosSegura(ruta) || g_SistemaFicheros == nullptr) return false;
    // Two streams on the loose file: the directory's, and the worker's own, which reads nothing
    // shared with the main thread (no pack, no read checksum).
    char completa[SistemaFicheros::LONGITUD_RUTA + 1];
    g_SistemaFicheros->GetRutaCompleta(ruta, completa, sizeof(completa));
    registro.flujo = g_SistemaFicheros->AbreDirecto(completa, MODO_LECTURA);
    auto bloques = std::make_unique<FicheroDisco>();
    if (bloques->Abre(completa, MODO_LECTURA) == 0) registro.flujoBloques = bloques.release();
    if (registro.flujo == nullptr || registro.flujoBloques == nullptr) return false;
    return registro.Lee(*registro.flujo, filtro) == 0;
}

bool GEGestorCargaDinamica::RegistraFlujos(int32_t clave, Fichero* flujo, Fichero* flujoBloques,
                                           const GEFiltroColor* filtro, std::string* error)
{
    auto registro = std::make_unique<FicheroCargaDinamica>();
    registro->clave = clave;
    registro->flujo = flujo;
    registro->flujoBloques = flujoBloques;
    if (flujo == nullptr || flujoBloques == nullptr || registro->Lee(*flujo, filtro, error) != 0) return false;
    return AnadeFichero(std::move(registro));
}

bool GEGestorCargaDinamica::AnadeFichero(std::unique_ptr<FicheroCargaDinamica> registro)
{
    if (!iniciado || recorriendoFicheros || registro->clave < 0 || registro->clave > 255) return false;
    // The worker looks files up under the ring lock.
    std::lock_guard<std::mutex> bloqueo(mutexAnillo);
    ficheros.push_back(std::move(registro));
    return true;
}

bool GEGestorCargaDinamica::RegistraConsumidor(GERenderPerspectiva* cache)
{
    if (cache == nullptr || !iniciado || recorriendoConsumidores) return false;
    consumidores.push_back(cache);
    return true;
}

bool GEGestorCargaDinamica::CancelaConsumidor(GERenderPerspectiva* cache)
{
    if (cache == nullptr || !iniciado) return false;
    {
        // The file lock first: a read in progress into the cache finishes before we go on.
        std::lock_guard<std::mutex> bloqueoFichero(mutexFichero);
        std::lock_guard<std::mutex> bloqueoAnillo(mutexAnillo);
        for (Peticion& p : anillo)
            if (p.destino != nullptr && cache->IsBufferPropio(p.destino)) Anula(p);
        if (enCurso.destino != nullptr && cache->IsBufferPropio(enCurso.destino)) Anula(enCurso);
    }
    return true;
}

void GEGestorCargaDinamica::Anula(Peticion& p)
{
    // The voided request no longer points at the slot, so the worker could not mark it: a slot
    // that still waits for this block becomes stale here, while the cache is still alive, and
    // the cache asks for the block again. Otherwise it would stay requested for ever.
    if (p.estado != nullptr && p.estado->GetEstado() != EstadoHueco::CARGADO)
        p.estado->SetEstadoSiIgual(p.copia, EstadoHueco::OBSOLETO);
    p = Peticion{};
}

void GEGestorCargaDinamica::OlvidaConsumidor(GERenderPerspectiva* cache)
{
    if (!recorriendoConsumidores)
        consumidores.erase(std::remove(consumidores.begin(), consumidores.end(), cache), consumidores.end());
}

void GEGestorCargaDinamica::Encola(const Peticion& p)
{
    std::lock_guard<std::mutex> bloqueo(mutexAnillo);
    anillo[size_t(escritura)] = p;
    escritura = (escritura + 1) % capacidad;
    ++pendientes;
    avisoTrabajo.notify_one();
}

bool GEGestorCargaDinamica::ProcesaPeticiones()
{
    if (!iniciado) return false;
    recorriendoConsumidores = true;
    bool publicando = true;
    for (int32_t prioridad = GERenderPerspectiva::LISTA_VISIBLES; prioridad <= GERenderPerspectiva::LISTA_RESTO;
         ++prioridad) {
        for (GERenderPerspectiva* cache : consumidores) {
            std::vector<uint32_t>& lista = cache->GetLista(prioridad);
            for (uint32_t hueco : lista) {
                if (publicando && GetPendientes() >= capacidad) publicando = false;
                if (!publicando) {
                    cache->DevuelveHueco(hueco);
                    continue;
                }
                EstadoHueco& estado = cache->GetEstadoHueco(hueco);
                const ValorHueco v = estado.Get();
                BloqueFondo* bloque = cache->PreparaHueco(v.columna, v.fila);
                uint32_t offset = 0;
                if (bloque != nullptr && bloque->datos != nullptr && cache->GetOffsetBloque(v.columna, v.fila, offset))
                    Encola(Peticion{&estado, v.Empaqueta(), bloque->datos, offset});
                else
                    cache->DevuelveHueco(hueco);
            }
            lista.clear();
        }
    }
    recorriendoConsumidores = false;
    consumidores.clear();
    return true;
}

int32_t GEGestorCargaDinamica::GetPendientes()
{
    std::lock_guard<std::mutex> bloqueo(mutexAnillo);
    return pendientes;
}

Fichero* GEGestorCargaDinamica::FlujoBloquesDe(int32_t clave) const
{
    for (const auto& f : ficheros)
        if (f->clave == clave) return f->flujoBloques;
    return nullptr;
}

bool GEGestorCargaDinamica::IsViva(const Peticion& p, bool comprobarEstado)
{
    if (p.estado == nullptr || p.destino == nullptr) return false;
    const uint64_t actual = p.estado->Lee();
    if ((actual & ValorHueco::MASCARA_IDENTIDAD) != (p.copia & ValorHueco::MASCARA_IDENTIDAD)) return false;
    return !comprobarEstado || ValorHueco::Desempaqueta(actual).estado != EstadoHueco::CARGADO;
}

void GEGestorCargaDinamica::DespiertaTrabajo()
{
    std::lock_guard<std::mutex> bloqueo(mutexAnillo);
    avisoTrabajo.notify_all();
}

int32_t GEGestorCargaDinamica::BucleTrabajo(GEHiloCarga& trabajador)
{
    int32_t lectura = 0;
    std::unique_lock<std::mutex> anilloBloqueado(mutexAnillo);
    for (;;) {
        avisoTrabajo.wait(anilloBloqueado, [&] {
            return trabajador.IsParadaPedida() || (pendientes > 0 && !trabajador.IsSuspendido());
        });
        if (trabajador.IsParadaPedida()) return 1;

        const Peticion p = anillo[size_t(lectura)];
        anillo[size_t(lectura)] = Peticion{};
        lectura = (lectura + 1) % capacidad;
        if (!IsViva(p, true)) {
            --pendientes;
            if (p.estado != nullptr && p.estado->GetEstado() != EstadoHueco::CARGADO)
                p.estado->SetEstado(EstadoHueco::OBSOLETO);
            continue;
        }
        enCurso = p;
        Fichero* flujo = FlujoBloquesDe(ValorHueco::Desempaqueta(p.copia).clave);
        anilloBloqueado.unlock();

        bool leido = false;
        {
            std::lock_guard<std::mutex> ficheroBloqueado(mutexFichero);
            // A cancel that came between taking the request and this lock voided it: the buffer
            // may be gone.
            bool cancelada;
            {
                std::lock_guard<std::mutex> bloqueo(mutexAnillo);
                cancelada = enCurso.destino == nullptr;
            }
            if (!cancelada && flujo != nullptr && flujo->Busca(int32_t(p.offset), BUSCA_INICIO) == 0) {
                // A block read short is never decoded: the slot is marked stale and the block may
                // be asked for again.
                leido = flujo->Lee(p.destino, BloqueFondo::TAMANO_DATOS) == BloqueFondo::TAMANO_DATOS;
            }
        }

        anilloBloqueado.lock();
        --pendientes;
        // The main thread reassigns slots without the ring lock: "same block still?" and "loaded"
        // are one compare-and-swap, so a slot handed to another block meanwhile is never marked
        // loaded with this block's bytes.
        if (enCurso.estado != nullptr && !(leido && enCurso.destino != nullptr &&
                                           enCurso.estado->SetEstadoSiIgual(enCurso.copia, EstadoHueco::CARGADO)))
            enCurso.estado->SetEstado(EstadoHueco::OBSOLETO);
        enCurso = Peticion{};
    }
}

VistaCargaDinamica* GEGestorCargaDinamica::GetDirectorio(int32_t clave)
{
    FicheroCargaDinamica* f = GetFichero(clave);
    return f != nullptr ? &f->directorio : nullptr;
}

TablasColorFondo* GEGestorCargaDinamica::GetTablaColor(int32_t clave)
{
    FicheroCargaDinamica* f = GetFichero(clave);
    return f != nullptr ? &f->tablas : nullptr;
}

FicheroCargaDinamica* GEGestorCargaDinamica::GetFichero(int32_t clave)
{
    for (const auto& f : ficheros)
        if (f->clave == clave) return f.get();
    return nullptr;
}

void GEGestorCargaDinamica::AplicaCambio(int32_t clave, int32_t claveCambio)
{
    FicheroCargaDinamica* f = GetFichero(clave);
    if (f == nullptr) return;
    recorriendoFicheros = true;
    f->directorio.AplicaParches(clave, claveCambio, avisoCambio);
    recorriendoFicheros = false;
}
