// The nine selection groups the player stores from the current selection and recalls: each group
// keeps its members in the order they were stored (a character may be in several groups), and a
// focus, the member the view goes to when the same group is recalled again. The groups survive
// saving and loading: per group, its member count and each member by name; a member that no
// longer exists, or a count the bytes left cannot hold, fails the restore.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class Bicho;
class FlujoGrabaCarga;

class GruposSeleccion {
public:
    static constexpr int32_t NUM_GRUPOS = 9;
    // The fewest bytes a saved member takes (its name's length word).
    static constexpr uint64_t BYTES_MIEMBRO = 4;

    GruposSeleccion() = default;
    ~GruposSeleccion();
    GruposSeleccion(const GruposSeleccion&) = delete;
    GruposSeleccion& operator=(const GruposSeleccion&) = delete;

    // Nine empty groups, no foci, no group recalled; 0.
    int32_t Inicializa();
    // Forgets the groups and foci before a saved game is read.
    void Reinicia();
    // Frees the groups (a failed restore).
    void LiberaListas();

    // Group numbers are 0 to 8; other numbers are ignored (nothing, or an empty answer).
    void Anade(Bicho* bicho, int32_t grupo);
    // False when the character is not in the group.
    bool Quita(Bicho* bicho, int32_t grupo);
    void Vacia(int32_t grupo);
    // Takes the character's first place out of every group (it left the world).
    void QuitaDeTodos(Bicho* bicho);
    // Moves the group's focus: recalling the group last recalled steps to the next member (the
    // first after the last, or when the focus left the group); another group keeps its focus or
    // takes its first member. The group becomes the last recalled.
    void AvanzaFoco(int32_t grupo);
    // `AvanzaFoco`, then the group's members; or its first member (null when empty).
    const std::vector<Bicho*>& GetGrupo(int32_t grupo);
    Bicho* GetPrimero(int32_t grupo);

    // Read-only views, without moving the focus.
    const std::vector<Bicho*>& GetMiembros(int32_t grupo) const;
    int32_t GetNumMiembros(int32_t grupo) const { return static_cast<int32_t>(GetMiembros(grupo).size()); }
    Bicho* GetFoco(int32_t grupo) const;
    int32_t GetUltimoGrupo() const { return ultimoGrupo; }
    void SetUltimoGrupo(int32_t grupo) { ultimoGrupo = grupo; }
    void LimpiaFocos() { focos.fill(nullptr); }
    bool IsInicializado() const { return inicializado != 0; }

    // Saves or restores the members of the nine groups; 0, or 1 (the caller then frees them).
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

private:
    static bool Valido(int32_t grupo) { return grupo >= 0 && grupo < NUM_GRUPOS; }

    uint8_t inicializado = 0;
    int32_t ultimoGrupo = -1;
    std::array<std::vector<Bicho*>, NUM_GRUPOS> grupos;
    std::array<Bicho*, NUM_GRUPOS> focos{};
};
