// The campaign's data the application object owns while it is initialised: the mission list (the
// campaign's, with the installation's extra list file) and the interface library of the
// mission-end screens.
#pragma once

#include <memory>

class LibreriaIntendencia;
class ListaMisiones;

class CampanaAplicacion {
public:
    CampanaAplicacion();
    ~CampanaAplicacion();
    CampanaAplicacion(const CampanaAplicacion&) = delete;
    CampanaAplicacion& operator=(const CampanaAplicacion&) = delete;

    // Loads both. A list that does not load is left empty, and the campaign has no missions; the
    // parts of the game that read the list find it from here on. A missing library file leaves the
    // library unloaded.
    void Carga(const char* ficheroExtra);
    void Libera();

    // Null before `Carga` and after `Libera`.
    ListaMisiones* GetListaMisiones() const { return listaMisiones.get(); }
    LibreriaIntendencia* GetLibreriaIntendencia() const { return libreriaIntendencia.get(); }

private:
    std::unique_ptr<ListaMisiones> listaMisiones;
    std::unique_ptr<LibreriaIntendencia> libreriaIntendencia;
};
