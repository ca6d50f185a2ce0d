// What the mission logic tells the script groups, through a face that the game hands over
// (`PonPartesIntendencia`); without it the groups hear nothing and none is found by name.
#pragma once

#include <cstdint>

class GrupoScript;

class PartesIntendencia {
public:
    virtual ~PartesIntendencia() = default;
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
