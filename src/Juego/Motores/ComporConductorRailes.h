// The behaviour of a character who drives the rail vehicle it sits in along rail patrols: its
// "RECPATRULLA_RAIL" routes go to a rail follower it owns, with the vehicle's route support (from
// the mission's pool) and a turret controller. It starts the default route on its first tick with
// a vehicle, steps the route every tick, pauses it while its vision sees something (telling the
// vehicle where to fire), resumes and sweeps its vision when nothing is seen, stops when it dies,
// and starts a named route when a mission event listed in "EVENTOS_RUTA" reaches it.
//
//   .COMPORTAMIENTO ( ComporConductorRailes [ .EVENTOS_RUTA ( AB )
//       .RECPATRULLA_RAIL [ .RUTAS ( [ .NOMBRE AB .ESCALAS ( ( ESPERA [ .TIEMPO 30 ] ) ) ] ) ] ] )
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "base/EnlaceLista.h"

class GeometriaRail;
class SeguidorRail;
class SoporteRutaVehiculo;

// The events it hears: the route stops (1, 2), an impact (5), the vehicle it was put into (33),
// a mission event (50). The vehicle is told where to fire (11) and to stop firing (12).
constexpr int32_t EVENTO_CONDUCTOR_RAIL_PARA = 1;
constexpr int32_t EVENTO_CONDUCTOR_RAIL_PARA_B = 2;
constexpr int32_t EVENTO_CONDUCTOR_RAIL_VEHICULO = 33;

class ComporConductorRailes : public Compor {
public:
    ComporConductorRailes();
    ~ComporConductorRailes() override;

    uint8_t Libera() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    void PostActualiza() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    SeguidorRail* GetSeguidor() const { return seguidor.get(); }
    GeometriaRail* GetGeometria() const { return geometria.get(); }
    SoporteRutaVehiculo* GetSoporte() const { return soporte; }
    Bicho* GetVehiculo() const { return vehiculo.Get(); }
    bool IsActivo() const { return activo != 0; }
    bool IsPausado() const { return pausado != 0; }
    bool IsPrimerTick() const { return primerTick != 0; }
    uint32_t GetAnguloBarrido() const { return anguloBarrido; }
    const std::vector<uint32_t>& GetEventos() const { return eventos; }

private:
    // The vehicle becomes the follower's, its support's and its turret's; then it is put on the rails.
    void Vincula(Bicho* nuevo);
    // A vehicle that went away is forgotten by the route support, and the driver stops.
    bool VehiculoPerdido();
    void ColocaVehiculo();
    void PasoVista();
    void LiberaPartes();
    // The route bank's block: a presence word; when present, the vehicle (a reference by name),
    // the route support's presence word and block (back into its pool slot on load), the
    // follower with its routes and the turret controller.
    int32_t GrabaBanco(int32_t direccion, FlujoGrabaCarga* flujo);

    std::unique_ptr<SeguidorRail> seguidor;
    std::unique_ptr<GeometriaRail> geometria;
    SoporteRutaVehiculo* soporte = nullptr;  // from the mission's pool
    Enlace<Bicho> vehiculo;  // reads null once the vehicle is deleted
    uint8_t conVehiculo = 0;
    uint8_t primerTick = 0;
    uint32_t anguloBarrido = 0;
    uint8_t pausado = 0;
    uint8_t activo = 0;
    std::vector<uint32_t> eventos;  // "EVENTOS_RUTA" as four-character codes
};
