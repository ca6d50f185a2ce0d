// The streaming loader of background blocks: it owns the registered block files and a ring of
// read requests, and runs one worker thread that reads requested blocks into the buffers of the
// block caches. The main thread decides each frame which blocks it wants (`ProcesaPeticiones`);
// the worker only reads bytes and marks blocks loaded or stale; decoding happens on the main
// thread while drawing.
//
// Two locks: the ring lock (requests, pending count, the worker's current request) and the file
// lock (every positioned read). Where both are held the file lock comes first. A cancel takes
// both, voids the cache's requests and the request in progress, and so returns only when no read
// can land in the cache's buffers any more.
#pragma once

#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "EngineGrafico/Escena/GEGestorCargaBase.h"
#include "EngineGrafico/Escena/GEHilo.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class AvisoCambioFondo;
class EstadoHueco;
class Fichero;
class GEGestorCargaDinamica;

// The loader's worker thread.
class GEHiloCarga : public GEHilo {
public:
    explicit GEHiloCarga(GEGestorCargaDinamica& gestor) : gestor(gestor) {}
    ~GEHiloCarga() override { Para(); }
    // Ends the worker between two requests.
    void Para() { Termina(); }

protected:
    int32_t Cuerpo() override;
    void Despierta() override;

private:
    GEGestorCargaDinamica& gestor;
};

class GEGestorCargaDinamica : public GEGestorCargaBase {
public:
    static constexpr int32_t CAPACIDAD_MUNDO = 300;
    static constexpr int32_t PRIORIDAD_TRABAJO = 1;  // above normal, where the platform has it

    // A read request of the ring. A null descriptor or destination makes it void.
    struct Peticion {
        EstadoHueco* estado = nullptr;
        uint64_t copia = 0;  // the descriptor's value when queued
        uint8_t* destino = nullptr;
        uint32_t offset = 0;
    };

    GEGestorCargaDinamica();
    ~GEGestorCargaDinamica() override;

    // Releases what it held, makes a ring of that many requests and starts the worker. Whether it
    // is set up (false, with everything released, when the ring or the thread cannot be had).
    bool Inicia(int32_t capacidad);
    void Libera() override;

    bool IsDinamico() const override { return true; }
    // Keys are 0 to 255: slots keep the key in a byte of their own. The path is relative to the
    // data folder and may not leave it.
    bool RegistraFichero(int32_t clave, const char* ruta, const GEFiltroColor* filtro) override;
    // The same with streams made by the caller (taken over even on failure): `flujo` for the
    // directory, `flujoBloques` for the worker's reads.
    bool RegistraFlujos(int32_t clave, Fichero* flujo, Fichero* flujoBloques, const GEFiltroColor* filtro,
                        std::string* error = nullptr);
    bool RegistraConsumidor(GERenderPerspectiva* cache) override;
    bool CancelaConsumidor(GERenderPerspectiva* cache) override;
    void OlvidaConsumidor(GERenderPerspectiva* cache) override;
    bool ProcesaPeticiones() override;
    VistaCargaDinamica* GetDirectorio(int32_t clave) override;
    TablasColorFondo* GetTablaColor(int32_t clave) override;
    FicheroCargaDinamica* GetFichero(int32_t clave) override;
    void AplicaCambio(int32_t clave, int32_t claveCambio) override;

    // Who hears about blocks changed by `AplicaCambio` (the world's scenarios); may be null.
    void SetAvisoCambio(AvisoCambioFondo* aviso) { avisoCambio = aviso; }
    AvisoCambioFondo* GetAvisoCambio() const { return avisoCambio; }
    // Requests queued and not yet finished by the worker (read under the ring lock).
    int32_t GetPendientes();
    int32_t GetCapacidad() const { return capacidad; }
    GEHiloCarga& GetHilo() { return hilo; }

    // The worker's loop (the thread body): until asked to stop, takes each pending request,
    // reads its block and marks the descriptor.
    int32_t BucleTrabajo(GEHiloCarga& trabajador);
    void DespiertaTrabajo();

private:
    bool AbreFichero(int32_t clave, const char* ruta, const GEFiltroColor* filtro, FicheroCargaDinamica& registro);
    bool AnadeFichero(std::unique_ptr<FicheroCargaDinamica> registro);
    // Under the ring lock: the worker's stream of the file with that key.
    Fichero* FlujoBloquesDe(int32_t clave) const;
    static bool IsViva(const Peticion& p, bool comprobarEstado);
    // Under the ring lock: voids a request of a cancelled cache, leaving its slot stale.
    static void Anula(Peticion& p);
    void Encola(const Peticion& p);

    std::vector<std::unique_ptr<FicheroCargaDinamica>> ficheros;
    std::vector<GERenderPerspectiva*> consumidores;
    bool recorriendoFicheros = false;
    bool recorriendoConsumidores = false;

    std::mutex mutexAnillo;
    std::mutex mutexFichero;
    std::condition_variable avisoTrabajo;
    std::vector<Peticion> anillo;
    int32_t capacidad = 0;
    int32_t pendientes = 0;
    int32_t escritura = 0;
    Peticion enCurso;  // the request being read, voided by a cancel
    AvisoCambioFondo* avisoCambio = nullptr;

    GEHiloCarga hilo;
};
