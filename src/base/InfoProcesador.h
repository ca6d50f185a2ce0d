// Identification of the processor, run once at start-up. Nothing depends on the class; it is
// kept for the developer's information.
#pragma once

#include <cstdint>

class InfoProcesador {
public:
    enum Clase : int32_t { DESCONOCIDO = 0, QUINTA_GENERACION = 1, SEXTA_GENERACION = 2 };
    enum Fabricante : int32_t { OTRO = 0, AMD = 1, INTEL = 2, CYRIX = 3, CENTAUR = 4 };

    ~InfoProcesador() { Libera(); }

    // Classifies the processor of this machine. Returns 0.
    int Identifica();
    void Libera() { identificado = false; }

    bool IsIdentificado() const { return identificado; }
    int32_t GetClase() const { return clase; }

    // The vendor code of CPUID leaf 0's vendor text (12 characters, EBX EDX ECX).
    static Fabricante FabricanteDeTexto(const char* texto12);
    // The class rules for a vendor and the signature of CPUID leaf 1.
    static int32_t ClasificaProcesador(Fabricante fabricante, uint32_t firma);

private:
    bool identificado = false;
    int32_t clase = DESCONOCIDO;
};

// What the processor reports; false when it offers no CPUID (or is not of the x86 family),
// in which case the class is unknown.
bool ConsultaCpuid(char texto12[12], uint32_t& firma);
