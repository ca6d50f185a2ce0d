// The parts of the mission logic whose classes belong to parts of the game not built yet: the
// mission-type object; and what the mission logic tells the script groups. Each reaches the
// mission logic only through a face made by `PartesIntendencia`, which the owning part hands over
// (`PonPartesIntendencia`). While a face is missing, the mission logic reads nothing of its
// section, names the section among those it skipped (`Intendencia::GetPartesOmitidas`) and saves
// the part as absent; a saved game that holds the part is refused.
#pragma once

#include <cstdint>
#include <memory>

class Bicho;
class FlujoGrabaCarga;
class GELienzo;
class GrupoScript;
class NodoDatos;

// The mission-type object ("LOCAL" / "MISION").
class LogicaMisionJuego {
public:
    virtual ~LogicaMisionJuego() = default;
    // Reads "LOCAL" (null when absent); its answer is not checked.
    virtual int32_t Lee(const NodoDatos* nodo) = 0;
    virtual void Termina() = 0;
    // The type number of the code table.
    virtual int32_t GetTipo() = 0;
    virtual void RecibeEvento(uint32_t codigo) = 0;
    virtual void NotificaMuerte(Bicho* bicho) = 0;
    virtual bool NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor) = 0;
    virtual bool NotificaEvento(int32_t evento, void* emisor) = 0;
    virtual void Pinta(GELienzo& lienzo) = 0;
    virtual void Actualiza() = 0;
    // First tick.
    virtual void Inicia() = 0;
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) = 0;
};

class PartesIntendencia {
public:
    virtual ~PartesIntendencia() = default;
    // Each part, made empty; null while the part is not built.
    // The mission-type object: whether its classes are there, the number of a code (-1 for an
    // unknown or empty code), and the object of a number (any number the table does not hold
    // makes the neutral object; null only when no object could be made).
    virtual bool HayLogicaMision() { return false; }
    virtual int32_t GetNumeroLogicaMision(const char* codigo)
    {
        (void)codigo;
        return -1;
    }
    virtual std::unique_ptr<LogicaMisionJuego> CreaLogicaMision(int32_t numero)
    {
        (void)numero;
        return nullptr;
    }

    // The script groups: a mission event delivered to a subscribed group, the world's event
    // variables bound to a code set, a group by name and a group's name.
    virtual void NotificaEventoGrupo(GrupoScript* grupo, uint32_t codigo)
    {
        (void)grupo;
        (void)codigo;
    }
    virtual void ActivaVariablesEvento(uint32_t codigo) { (void)codigo; }
    virtual GrupoScript* BuscaGrupo(const char* nombre)
    {
        (void)nombre;
        return nullptr;
    }
    virtual const char* GetNombreGrupo(const GrupoScript* grupo)
    {
        (void)grupo;
        return "";
    }
};

// Hands the faces over (null takes them back); they must outlive every mission logic.
void PonPartesIntendencia(PartesIntendencia* partes);
// The faces handed over, or the empty ones.
PartesIntendencia& GetPartesIntendencia();
