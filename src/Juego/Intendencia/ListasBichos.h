// Named lists of characters ("LISTAS_BICHOS" of the mission logic): explicit lists of names, or
// the special list of every German soldier. Members are held by name and bound to characters on
// the mission logic's first tick (and again after a saved game is read); each list keeps a live
// count, the members added less the deaths of members reported since. Rule conditions and
// mission-type objects ask about a list: how many live, whether all or some stand in a map zone,
// carry an object of a kind, or are held by a container.
//
//   LISTAS_BICHOS ( [ .NOMBRE escuadra .BICHOS ( Comando ) ]
//                   [ .NOMBRE todos_los_alemanes .ESPECIAL TODOS_LOS_ALEMANES ] )
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/EnlaceLista.h"

class Bicho;
class FlujoGrabaCarga;
class ListaZonasMapa;
class NodoDatos;

// Whether the character is a German soldier: behaviour kind 30 or 8 and current side ALEMAN.
bool IsSoldadoAleman(const Bicho* bicho);

class ListaBichos {
public:
    static constexpr int32_t TAM_NOMBRE_MIEMBRO = 32;
    struct Miembro {
        Enlace<Bicho> bicho;  // null until bound, and once the character is gone
        char nombre[TAM_NOMBRE_MIEMBRO] = {};
        // The member's death has lowered the live count already.
        uint8_t muerteContada = 0;
    };

    // Appends {character, its name} and raises the live count.
    void AnadeBicho(Bicho* bicho);
    // Appends a name whose character is found when the list binds; raises the live count.
    void AnadeNombre(const char* nombre);
    // Before binding only notes that the German soldiers are wanted; after it appends every
    // German soldier of the world, raising the live count for each.
    void AnadeTodosLosAlemanes();
    // First tick: bound; the German soldiers wanted are appended; every member looks its
    // character up by name (a name not found leaves the member without one).
    void Vincula();
    // After a saved game was read: the look-up only.
    void Revincula();
    // The live count drops by one for every member record holding the character whose death
    // has not been counted yet: a second notice for the same member lowers nothing.
    void NotificaMuerte(Bicho* bicho);

    // Members bound and alive (and, with `sinCaidos`, not fallen).
    int32_t CuentaVivos(bool sinCaidos) const;
    // True unless a member stands outside the map zone (dead members skipped with
    // `ignorarMuertos`); an empty list gives true. A member without a character stands nowhere.
    bool TodosEnZona(const ListaZonasMapa& zonas, int32_t zona, bool ignorarMuertos) const;
    // True when a member (alive, with `ignorarMuertos`) stands in the zone.
    bool AlgunoEnZona(const ListaZonasMapa& zonas, int32_t zona, bool ignorarMuertos) const;
    bool Contiene(const Bicho* bicho) const;
    // False when the character has no container; else whether a member is its carrier, the
    // vehicle it is inside or its hiding place.
    bool ContieneContenedorDe(const Bicho* bicho) const;
    // With `todos` every member of `otra` (an empty `otra` gives true), else some member, has
    // its container in this list.
    bool EstanEnContenedores(const ListaBichos& otra, bool todos) const;
    // Every / some member carries an object of the kind; with `todos` an empty list gives true.
    bool TienenObjetoDeTipo(int32_t tipo, bool todos) const;
    // Every / some member has the entity as its carrier, vehicle or hiding place.
    bool EstanEn(const Bicho* entidad, bool todos) const;

    // The member names (the count, then each name as 32 bytes and whether its death was
    // counted); on load the members come back unbound. 0 or 1.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    // The whole list as the owners save it: {configured, live count}, the members, {bound,
    // German soldiers wanted}.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    void Vacia();
    void Libera();

    int32_t GetNumMiembros() const { return int32_t(miembros.size()); }
    const Miembro& GetMiembro(int32_t i) const { return *miembros[size_t(i)]; }
    const char* GetNombreLista() const { return nombre ? nombre.get() : nullptr; }
    void SetNombreLista(const char* texto);

    uint8_t configurado = 0;
    int32_t cuentaVivos = 0;
    uint8_t vinculada = 0;
    int32_t pendientesAlemanes = 0;

private:
    static bool IsVivo(const Bicho* bicho);
    std::vector<std::unique_ptr<Miembro>> miembros;
    std::unique_ptr<char[]> nombre;
};

class ListasBichos {
public:
    // One list per child: 0.
    int32_t Lee(const NodoDatos* nodo);
    // One list's keys: "NOMBRE" (at most 199 characters), "BICHOS" (names, each kept to 31
    // characters) or, without it, "ESPECIAL" "TODOS_LOS_ALEMANES" (case ignored). A list with
    // neither, or with another "ESPECIAL", loses its name and members.
    static void LeeLista(ListaBichos& lista, const NodoDatos* nodo);
    // The first list of that exact name; -1 when none.
    int32_t GetIndiceLista(const char* nombre) const;
    // Null outside the table and for a list without a name.
    ListaBichos* GetLista(int32_t indice) const;
    int32_t GetNumListas() const { return int32_t(listas.size()); }
    void Vincula();
    void Revincula();
    void NotificaMuerte(Bicho* bicho);
    void Libera();
    // The loaded byte, the count, the presence word, then each list and its name as text.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t configurado = 0;

private:
    std::vector<std::unique_ptr<ListaBichos>> listas;
};
