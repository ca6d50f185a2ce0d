// What the facades need of the running world and of parts of the game built elsewhere: scenario
// and bicho look-ups, cables, the other facades by id, the world's frame stamp, the motors'
// current facade (the motors), the window and fence behaviours (the scenery behaviours' logic), and
// the bicho's animations (answered by its animator). The world hands an implementation over
// (`SetServiciosFachada`); until then every look-up finds nothing, so a facade whose scenario
// cannot be found is refused.
#pragma once

#include <cstdint>

class Bicho;
class Cable;
class DescripcionFachada;

class ServiciosFachada {
public:
    virtual ~ServiciosFachada() = default;
    // Index of the scenario with that name, -1 when none.
    virtual int32_t GetNumEscenario(const char*) { return -1; }
    // The bicho with that name (a miss is reported when `informa`), or null.
    virtual Bicho* BuscaBicho(const char*, bool /*informa*/) { return nullptr; }
    virtual Cable* BuscaCable(const char*) { return nullptr; }
    virtual DescripcionFachada* BuscaDescripcionFachada(int32_t /*id*/) { return nullptr; }
    // The world's frame stamp.
    virtual int32_t GetMarcaFrame() { return 0; }
    // The facade the bicho's motor climbs, or null.
    virtual DescripcionFachada* GetFachadaBicho(const Bicho*) { return nullptr; }
    // The facade whose top edge holds the fence, or null.
    virtual DescripcionFachada* GetFachadaDeValla(const Bicho*) { return nullptr; }
    // Tells a window bicho (and the window linked to its behaviour) which facade it sits on.
    virtual void AvisaVentana(Bicho*, DescripcionFachada*) {}
    // Gives a fence's behaviour its back pointer to the facade.
    virtual void AvisaValla(Bicho*, DescripcionFachada*) {}
    // Whether the bicho has the named animation (its animator's own answer).
    virtual bool TieneAnimacion(Bicho* bicho, const char* nombre);
    // The behaviour kind code of a bicho (2 for doors).
    virtual int32_t GetTipoCompor(const Bicho*);
};

ServiciosFachada& GetServiciosFachada();
// Names the facade a window bicho sits on in its record and in the record of the window of its
// other side, with the points below it on the facade; nothing for a bicho that publishes no window
// record. Defined by the window behaviour (Bichos/ComporVentana.cpp).
void AvisaVentanaDeFachada(Bicho* ventana, DescripcionFachada* fachada);
// Gives a fence bicho's behaviour its back pointer to the facade whose top holds it; nothing for
// a bicho without a fence behaviour. Defined by the fence behaviour (Bichos/ComporValla.cpp).
void AvisaVallaDeFachada(Bicho* valla, DescripcionFachada* fachada);
// Installs the world's services (null restores the empty ones).
void SetServiciosFachada(ServiciosFachada* servicios);
